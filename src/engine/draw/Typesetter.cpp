#include "engine/draw/Typesetter.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/core/Problems.h"
#include "engine/core/Runtime.h"
#include "engine/draw/Cairo.h"
#include "engine/draw/TypeFace.h"

namespace torqlet {
namespace {

struct Font {
  std::string_view name, families;
};

// Digits and Latin letters come from Noto Sans, so that counters look the same in every language, except beside
// NanumSquare's Hangul: its bold is lighter than Noto Sans's, and a line of Korean is of one weight throughout.
constexpr Font kFonts[] = {{"NotoSans-Bold", "Noto Sans"},
                           {"NotoSansThai-Bold", "Noto Sans,Noto Sans Thai"},
                           {"NanumSquareB", "NanumSquare,Noto Sans"}};

constexpr size_t kBlocksPerGeneration = 512;

const Font* FindFont(std::string_view name) {
  const auto found = std::ranges::find(kFonts, name, &Font::name);
  return found == std::end(kFonts) ? nullptr : found;
}

/// By the first bytes of U+4000 to U+9FFF in UTF-8.
bool HasIdeographs(std::string_view text) {
  return text.find_first_of("\xe4\xe5\xe6\xe7\xe8\xe9") != std::string_view::npos;
}

std::string_view RegionalFamily(std::string_view language) {
  if (language == "ko") return "Noto Sans CJK KR";
  return language == "zh-tw" ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
}

struct Request {
  std::string text;
  TextStyle style;

  bool operator==(const Request&) const = default;
};

struct RequestHash {
  size_t operator()(const Request& request) const { return std::hash<std::string>{}(request.text); }
};

void ReportProblems(const TextBlock& block, const Request& request) {
  if (!block.HasAllGlyphs()) Problems::Report(fmt::format("No font has all letters of \"{}\"", request.text));
  if (request.style.size < kSmallestFontSize) {
    Problems::Report(fmt::format("The text \"{}\" is smaller than {} px", request.text, kSmallestFontSize));
  }
  if (!block.Fits()) {
    Problems::Report(fmt::format("The text \"{}\" does not fit {} x {}: it takes {:.0f} x {:.0f} at {} px",
                                 request.text, request.style.box.x, request.style.box.y, block.Size().x, block.Size().y,
                                 block.FontSize()));
  }
}

/// Unhinted, so that a text measures the same at every window size.
GObjectPtr<PangoContext> MakeContext(const std::string& language) {
  GObjectPtr<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context.get(), options.get());
  pango_context_set_round_glyph_positions(context.get(), false);
  pango_context_set_language(context.get(), pango_language_from_string(language.c_str()));
  return context;
}

}  // namespace

struct Typesetter::State {
  using Cache = std::unordered_map<Request, std::shared_ptr<const TextBlock>, RequestHash>;

  std::string language = "en";
  GObjectPtr<PangoContext> context;
  /// When `recent` is full it replaces `older`, whose blocks move back as they are asked for.
  Cache recent, older;
  std::uint64_t blocksMade = 0;
};

Typesetter::Typesetter() : m_state(std::make_unique<State>()) {}

Typesetter::~Typesetter() = default;

Typesetter& Typesetter::Instance() {
  return Runtime::Get<Typesetter>();
}

bool Typesetter::HasFont(std::string_view name) {
  return FindFont(name) != nullptr;
}

void Typesetter::SetLanguage(std::string_view tag) {
  if (tag == m_state->language) return;
  *m_state = {.language = std::string(tag), .blocksMade = m_state->blocksMade};
  ++m_revision;
}

void Typesetter::WarmUp() {
  for (const std::string_view sample : {"ไทย", "한국어", "中文"}) Layout(sample, {});
}

std::shared_ptr<const TextBlock> Typesetter::Layout(std::string_view text, const TextStyle& style) {
  State& state = *m_state;
  Request request{std::string(text), style};
  if (const auto found = state.recent.find(request); found != state.recent.end()) return found->second;

  std::shared_ptr<const TextBlock> block;
  if (auto kept = state.older.extract(request)) {
    block = std::move(kept.mapped());
  } else {
    if (!state.context) state.context = MakeContext(state.language);
    const Font* font = FindFont(style.font.empty() && state.language == "ko" ? "NanumSquareB" : style.font);
    // NanumSquare has blank glyphs for many ideographs, so no other font would be asked for them.
    if (HasIdeographs(text)) font = nullptr;
    const TypeFace face{state.context.get(), fmt::format("{},{},Noto Sans Thai", (font ? font : kFonts)->families,
                                                         RegionalFamily(state.language))};
    block = std::make_shared<TextBlock>(++state.blocksMade, text, style, face);
    ReportProblems(*block, request);
  }

  if (state.recent.size() >= kBlocksPerGeneration) state.older = std::exchange(state.recent, {});
  state.recent.emplace(std::move(request), block);
  return block;
}

}  // namespace torqlet
