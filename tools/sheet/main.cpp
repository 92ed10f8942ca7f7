// torqlet-sheet: draws sprites side by side with their names, or the frames of animations, for looking art over.

#include <fmt/format.h>
#include <fnmatch.h>

#include <CLI/CLI.hpp>

#include "Filmstrip.h"
#include "engine/animation/SkeletonLibrary.h"
#include "engine/core/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/Problems.h"
#include "engine/core/Runtime.h"
#include "engine/draw/ArtLibrary.h"
#include "engine/draw/Cairo.h"

namespace torqlet {
namespace {

// The width at which rows wrap, not a hard limit: a single wider cell still gets its place and
// widens the sheet.
constexpr int kSheetWidth = 1400;
constexpr int kGap = 8;
constexpr int kCaptionHeight = 18;
constexpr double kCaptionSize = 12;

// A film.frames of 0 selects sprites, and a positive count selects skeleton animations.
struct Options {
  std::string assets, out, background = "303c70";
  float scale = 1;
  int cell = 130;
  FilmOptions film;
  std::vector<std::string> patterns;
};

// The position and width stay 0 until Arrange sets them; width may exceed the picture's, which
// DrawCell then centres.
struct Cell {
  std::string name;
  Bitmap picture;
  int x = 0, y = 0, width = 0;
};

// Cells follow the order of the patterns, then that of the library. A sprite matched by several
// patterns appears once, at the first of them.
std::vector<Cell> RasteriseMatches(const Options& options) {
  const ArtLibrary& art = ArtLibrary::Instance();
  std::vector<Cell> cells;
  std::set<const SpriteInfo*> taken;
  for (const std::string& pattern : options.patterns) {
    const auto matches = [&](const std::string& text) { return fnmatch(pattern.c_str(), text.c_str(), 0) == 0; };
    for (const SpriteInfo& sprite : art.All()) {
      // The insertion runs only after a match, so a sprite that one pattern passes over can still
      // be taken by a later one.
      if (!(matches(sprite.name) || matches(sprite.atlas)) || !taken.insert(&sprite).second) continue;
      const auto pixels = [&](float length) {
        // Keeps tiny sprites drawable: a length of 4 at scale 0.05 rounds to 0 and is raised to 1.
        return std::max(1, static_cast<int>(std::round(length * options.scale)));
      };
      cells.push_back({sprite.name, art.Rasterise(sprite, pixels(sprite.size.x), pixels(sprite.size.y))});
    }
  }
  if (cells.empty()) throw std::runtime_error("No sprite matches.");
  return cells;
}

// Patterns are tested against skeleton paths here. A skeleton for which ShootFilm returns no
// frames is passed over silently, and it is an error only if no cell is left at the end.
std::vector<Cell> FilmMatches(const Options& options) {
  std::vector<Cell> cells;
  for (const std::string& pattern : options.patterns) {
    for (const std::string& path : SkeletonLibrary::Paths()) {
      if (fnmatch(pattern.c_str(), path.c_str(), 0) != 0) continue;
      for (FilmFrame& frame : ShootFilm(path, options.film, options.scale)) {
        cells.push_back({fmt::format("{} {:.2f}", path, frame.time), std::move(frame.picture)});
      }
    }
  }
  if (cells.empty()) throw std::runtime_error("No skeleton with that animation matches.");
  return cells;
}

/// Places the cells in rows and returns a sheet that holds them.
Bitmap Arrange(std::vector<Cell>& cells, int leastCellWidth) {
  int x = kGap, y = kGap, width = 0, height = 0;
  for (Cell& cell : cells) {
    cell.width = std::max(leastCellWidth, cell.picture.width);
    // Here height is the bottom of the tallest cell so far plus a gap, hence the top of the next
    // row. With cells 130 wide, x advances by 138, the tenth cell ends at 1380 and the eleventh
    // wraps. Testing x first keeps an oversized first cell from wrapping to y 0 and losing its top
    // margin.
    if (x > kGap && x + cell.width > kSheetWidth) x = kGap, y = height;
    cell.x = x;
    cell.y = y;
    x += cell.width + kGap;
    width = std::max(width, x);
    height = std::max(height, y + cell.picture.height + kCaptionHeight + kGap);
  }
  return Bitmap::Blank(width, height);
}

void DrawCell(cairo_t* cairo, Cell& cell) {
  const int left = cell.x + (cell.width - cell.picture.width) / 2;
  cairo_set_source_surface(cairo, SurfaceOver(cell.picture).get(), left, cell.y);
  cairo_paint(cairo);

  cairo_text_extents_t extents;
  // The previous caption may have left a smaller size set, so the full size is restored before
  // measuring.
  cairo_set_font_size(cairo, kCaptionSize);
  cairo_text_extents(cairo, cell.name.c_str(), &extents);
  // Shrinks long names but never enlarges short ones: a name 260 wide in a cell of 130 gives 0.5,
  // so it is drawn at size 6.
  const double squeeze = std::min(1.0, cell.width / extents.x_advance);
  cairo_set_font_size(cairo, kCaptionSize * squeeze);
  // Cairo places text by its baseline, here 14 pixels below the picture, which leaves 4 of the
  // caption's 18 for descending letters.
  cairo_move_to(cairo, cell.x + (cell.width - extents.x_advance * squeeze) / 2,
                cell.y + cell.picture.height + kCaptionSize + 2);
  cairo_set_source_rgb(cairo, 1, 1, 1);
  cairo_show_text(cairo, cell.name.c_str());
}

void DrawSheet(const Options& options) {
  const auto background = Color::FromHex(options.background);
  if (!background) throw std::runtime_error("The background must be a colour such as 303c70.");
  // The override has to be in place before the cells are made, since their art is loaded then.
  if (!options.assets.empty()) Assets::Instance().AddOverride(options.assets);

  std::vector<Cell> cells = options.film.frames > 0 ? FilmMatches(options) : RasteriseMatches(options);
  // Arranging needs the finished pictures, and the sheet can't be created until their layout has
  // fixed its size.
  Bitmap sheet = Arrange(cells, options.cell);
  const CairoPtr cairo = PaintOn(sheet);
  cairo_set_source_rgb(cairo.get(), background->r, background->g, background->b);
  cairo_paint(cairo.get());
  // One selection serves all the captions, as DrawCell changes only the font size.
  cairo_select_font_face(cairo.get(), "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  for (Cell& cell : cells) DrawCell(cairo.get(), cell);
  sheet.SavePng(options.out);
  // Problems are reported as a count and don't affect the exit code.
  fmt::print("{} pictures in {}, {} problems\n", cells.size(), options.out, Problems::All().size());
}

}  // namespace
}  // namespace torqlet

int main(int argc, char** argv) {
  torqlet::Options options;
  CLI::App app("Draws a contact sheet of sprites, and reports what is wrong with them.");
  app.add_option("--assets", options.assets, "Folder whose files replace the built-in ones")
      ->check(CLI::ExistingDirectory);
  app.add_option("--out", options.out, "PNG file to write")->required();
  app.add_option("--scale", options.scale, "Pixels a design pixel")->check(CLI::Range(0.05, 8.0));
  app.add_option("--cell", options.cell, "Least width of a cell");
  app.add_option("--background", options.background, "rrggbb");
  app.add_option("--frames", options.film.frames, "Draws this many frames of the skeletons that match instead")
      ->check(CLI::Range(1, 200));
  app.add_option("--animation", options.film.animation, "The animation for --frames");
  app.add_option("--skin", options.film.skin, "The skin for --frames");
  app.add_option("pattern", options.patterns, "Glob patterns for names of sprites or atlases")->required();
  CLI11_PARSE(app, argc, argv);

  try {
    // Starts after parsing, so a request for help or a bad argument returns without it, and lives
    // until the sheet is drawn. Being inside the try block, a failure to start is reported like
    // any other.
    const torqlet::Runtime runtime;
    torqlet::DrawSheet(options);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
