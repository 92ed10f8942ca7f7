/*
 * Lays out a text with Pango, fits it into its box and paints it with Cairo. The constructor does
 * all the fitting: SetText hands over characters and attributes, SetFontSize measures the result,
 * and Shrink and FitIntoBox repeat that with smaller sizes or other breaks. Measuring, caret and
 * painting methods then read the same finished layout, so they agree on where lines and letters
 * are. Byte positions count in the text given to Pango, which may hold word joiners that the
 * caller's text lacks.
 */
#include "engine/draw/TextBlock.h"

#include <optional>
#include <utility>

#include "engine/draw/Cairo.h"
#include "engine/draw/Markup.h"
#include "engine/draw/TypeFace.h"

namespace torqlet {
namespace {

// In font sizes. The baseline centres capitals in a line; Thai stacks marks above and below its letters.
constexpr float kBaseline = 0.857f;
// At size 20, baselines lie 25 pixels apart, or 29 once the text holds any Thai.
constexpr float kLineSpacing = 1.25f;
constexpr float kThaiLineSpacing = 1.45f;

// Half a design pixel of overshoot still counts as fitting. Fits and the estimate in Shrink must
// both use it, or Shrink would aim at another width than Fits accepts.
constexpr float kFitTolerance = 0.5f;
// Has no width and forbids a line break on either side. Lines takes it out again.
constexpr std::string_view kWordJoiner = "\u2060";

float FromPango(int units) {
  return static_cast<float>(units) / PANGO_SCALE;
}

int ToPango(float pixels) {
  return static_cast<int>(std::lround(pixels * PANGO_SCALE));
}

// The loops below step through characters without checking them, so broken bytes must be replaced
// first. An empty view returns early because its data may be null.
std::string ValidUtf8(std::string_view text) {
  if (text.empty()) return {};
  return Owned<char, g_free>(g_utf8_make_valid(text.data(), std::ssize(text))).get();
}

bool HasThai(const std::string& text) {
  for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
    if (g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_THAI) return true;
  }
  return false;
}

/// Thai runs its words together, and puts a blank only between phrases and sentences.
bool IsThaiPhrase(const std::string& text) {
  // A single Thai character is enough, whatever else the text holds, but any blank rules it out.
  // An empty text is no phrase.
  bool hasThai = false;
  for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
    const gunichar c = g_utf8_get_char(at);
    if (g_unichar_isspace(c)) return false;
    hasThai = hasThai || g_unichar_get_script(c) == G_UNICODE_SCRIPT_THAI;
  }
  return hasThai;
}

/// Pango would break a Korean word after any syllable.
void AppendKeepingKoreanWords(std::string& to, const std::string& text) {
  const auto isHangul = [](gunichar c) { return g_unichar_get_script(c) == G_UNICODE_SCRIPT_HANGUL; };
  // Starts from the last character already there, so a word stays joined where a colour change
  // splits it into two pieces. A blank stands in for an empty start, which keeps a joiner from
  // coming first.
  gunichar last = to.empty() ? ' ' : g_utf8_get_char(g_utf8_prev_char(to.c_str() + to.size()));
  for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
    const gunichar c = g_utf8_get_char(at);
    // Joins two neighbours if either is Hangul and neither is a blank: "가나 다" gets a joiner
    // between the first two syllables only, and can still break at the blank.
    if ((isHangul(last) || isHangul(c)) && !g_unichar_isspace(last) && !g_unichar_isspace(c)) to += kWordJoiner;
    to.append(at, g_utf8_next_char(at) - at);
    last = c;
  }
}

/// What a number is written with besides its digits: grouping, decimals, a count out of a goal, a time, a share, and
/// the brackets around it, full width too.
bool IsNumberMark(gunichar c) {
  // The word joiner is in the list because AppendKeepingKoreanWords may have put one beside a
  // digit.
  constexpr std::u32string_view kMarks = U"/:.,%()\uFF08\uFF09\u00D7+-\u2212\u2060";
  return kMarks.find(static_cast<char32_t>(c)) != kMarks.npos;
}

/// Keeps each number with its marks on one line ("(0/1)", "1,234,567", "12:30"): the word joiner does not hold in
/// Thai, whose words Pango finds by a dictionary.
void KeepNumbersWhole(PangoAttrList* attributes, const std::string& text) {
  size_t start = 0;
  bool isInNumber = false, hasDigit = false;
  // Runs once more at the closing zero, so that a number at the very end is completed too.
  for (const char* at = text.c_str();; at = g_utf8_next_char(at)) {
    const gunichar c = *at ? g_utf8_get_char(at) : 0;
    const auto here = static_cast<size_t>(at - text.c_str());
    if (*at && (g_unichar_isdigit(c) || IsNumberMark(c))) {
      if (!isInNumber) start = here;
      // A new run forgets the digits of the one before. Runs of marks alone, such as "...", get no
      // attribute.
      hasDigit = (isInNumber && hasDigit) || g_unichar_isdigit(c);
      isInNumber = true;
    } else if (std::exchange(isInNumber, false) && hasDigit) {
      // The range is in bytes with its end left out: in "x (0/1)" it goes from 2 to 7. The list
      // owns the attribute once it is inserted.
      PangoAttribute* attribute = pango_attr_allow_breaks_new(false);
      attribute->start_index = static_cast<guint>(start);
      attribute->end_index = static_cast<guint>(here);
      pango_attr_list_insert(attributes, attribute);
    }
    if (!*at) break;
  }
}

// Pango keeps opacity apart from colour, so each piece needs two attributes. Parts are clamped
// before they are scaled, since a value beyond 0 to 1 would not fit 16 bits: 1 becomes 65535.
void AddColor(PangoAttrList* attributes, Color color, size_t from, size_t to) {
  const auto wide = [](float part) { return static_cast<guint16>(std::clamp(part, 0.f, 1.f) * G_MAXUINT16); };
  for (PangoAttribute* attribute : {pango_attr_foreground_new(wide(color.r), wide(color.g), wide(color.b)),
                                    pango_attr_foreground_alpha_new(wide(color.a))}) {
    attribute->start_index = static_cast<guint>(from);
    attribute->end_index = static_cast<guint>(to);
    pango_attr_list_insert(attributes, attribute);
  }
}

// The way back from AddColor. Each branch keeps what the other has set, so the two attributes may
// come in either order.
Color ColorOf(const PangoItem& item) {
  const auto part = [](int wide) { return static_cast<float>(wide) / G_MAXUINT16; };
  Color color;
  for (const GSList* link = item.analysis.extra_attrs; link; link = link->next) {
    auto* attribute = static_cast<PangoAttribute*>(link->data);
    if (attribute->klass->type == PANGO_ATTR_FOREGROUND) {
      const PangoColor rgb = pango_attribute_as_color(attribute)->color;
      color = {part(rgb.red), part(rgb.green), part(rgb.blue), color.a};
    } else if (attribute->klass->type == PANGO_ATTR_FOREGROUND_ALPHA) {
      color.a = part(pango_attribute_as_int(attribute)->value);
    }
  }
  return color;
}

}  // namespace

struct TextBlock::Layout {
  GObjectPtr<PangoLayout> pango;
  Owned<PangoFontDescription, pango_font_description_free> font;

  // Read only, so Pango may keep what it has computed for the line. The pointer is good only until
  // the layout changes, so it is fetched anew for each use.
  PangoLayoutLine* Line(int index) const { return pango_layout_get_line_readonly(pango.get(), index); }

  float Width(int line) const {
    PangoRectangle logical;
    pango_layout_line_get_extents(Line(line), nullptr, &logical);
    return FromPango(logical.width);
  }
};

TextBlock::TextBlock(std::uint64_t id, std::string_view text, const TextStyle& style, const TypeFace& face)
    : m_id(id), m_style(style), m_layout(std::make_unique<Layout>()) {
  m_layout->pango.reset(pango_layout_new(face.context));
  m_layout->font.reset(pango_font_description_new());
  pango_font_description_set_family(m_layout->font.get(), face.families.c_str());
  pango_font_description_set_weight(m_layout->font.get(), PANGO_WEIGHT_BOLD);
  // From here on the box alone tells the limits: Free has none, and Wrap has none on its height.
  if (m_style.fit == TextFit::Free) m_style.box = {0, 0};
  if (m_style.fit == TextFit::Wrap) m_style.box.y = 0;

  // Tries a Thai phrase on one line first, shrinking it if the fit allows. Only if it is still too
  // wide or tall is the text set again with breaks between its words.
  if (SetText(text, true)) {
    SetFontSize(style.size);
    Shrink();
    if (!Fits()) SetText(text, false);
  }
  // The trial may have left a smaller size, and the text may be set anew, so fitting starts over
  // from the wanted size.
  SetFontSize(style.size);
  FitIntoBox();

  for (int line = 0; line < LineCount(); ++line) {
    PangoRectangle ink;
    pango_layout_line_get_extents(m_layout->Line(line), &ink, nullptr);
    // A line without visible letters must not stretch the painted area.
    if (ink.width == 0) continue;
    // Pango measures ink from the line's start on the baseline, with y negative above it; adding
    // the origin turns that into block coordinates.
    const Vec2 corner = LineOrigin(line) + Vec2{FromPango(ink.x), FromPango(ink.y)};
    const float margin = m_style.outline + 1;
    const Rect painted{corner - margin, corner + Vec2{FromPango(ink.width), FromPango(ink.height)} + margin};
    m_ink = m_ink.IsEmpty() ? painted : m_ink.Union(painted);
  }
}

// Defined here because unique_ptr needs the complete Layout to delete it.
TextBlock::~TextBlock() = default;

// Reads the fit and the box, so the constructor adjusts the box first. A call to SetFontSize must
// follow, as the measured size still belongs to the old text.
bool TextBlock::SetText(std::string_view text, bool keepsPhrasesWhole) {
  const bool wraps = (m_style.fit == TextFit::Wrap || m_style.fit == TextFit::Shrink) && m_style.box.x > 0;
  const std::string valid = ValidUtf8(text);
  const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  std::string shown;
  for (const ColoredText& piece :
       m_style.markup ? ReadMarkup(valid, m_style.color) : std::vector<ColoredText>{{valid, m_style.color}}) {
    // Colour ranges are taken from the text being built, since joiners make it longer than the
    // source.
    const size_t start = shown.size();
    if (wraps) {
      AppendKeepingKoreanWords(shown, piece.text);
    } else {
      shown += piece.text;
    }
    AddColor(attributes.get(), piece.color, start, shown.size());
  }

  if (wraps) KeepNumbersWhole(attributes.get(), shown);
  // Laid out on one line: Thai words are found by a dictionary, after any attribute that would keep them together.
  const bool holdsPhrase = keepsPhrasesWhole && wraps && IsThaiPhrase(shown);
  m_lineSpacing = HasThai(shown) ? kThaiLineSpacing : kLineSpacing;
  PangoLayout* layout = m_layout->pango.get();
  pango_layout_set_text(layout, shown.c_str(), static_cast<int>(shown.size()));
  pango_layout_set_attributes(layout, attributes.get());
  pango_layout_set_single_paragraph_mode(layout, m_style.fit == TextFit::Ellipsis);
  // A width of -1 means no limit, so lines end only at the text's own line breaks. Line and
  // Ellipsis begin this way as well, so that Shrink sees their full width.
  pango_layout_set_width(layout, wraps && !holdsPhrase ? ToPango(m_style.box.x) : -1);
  return holdsPhrase;
}

// The layout keeps its own copy of the font description, so changing the size has no effect until
// it is set again.
void TextBlock::SetFontSize(float size) {
  m_fontSize = size;
  pango_font_description_set_absolute_size(m_layout->font.get(), ToPango(size));
  pango_layout_set_font_description(m_layout->pango.get(), m_layout->font.get());

  // Two lines at size 20 and a spacing of 1.25 are 20 * (1 + 1.25) = 45 tall. Only the width is
  // asked of Pango.
  m_size = {0, size * (1 + static_cast<float>(LineCount() - 1) * m_lineSpacing)};
  for (int line = 0; line < LineCount(); ++line) m_size.x = std::max(m_size.x, m_layout->Width(line));
}

void TextBlock::Shrink() {
  // Whole sizes only, so that all labels share a few fonts and their caches.
  while (m_style.fit != TextFit::Wrap && !Fits() && m_fontSize > kSmallestFontSize) {
    float next = m_fontSize - 1;
    // Width grows about in step with size, so this jumps near the goal instead of trying each
    // size: at size 30, 200 wide in a box of 100, floor(30 * 100.5 / 200) gives 15. The step of
    // one stays as the least, which ends the loop even if the estimate does not fall.
    if (m_style.box.x > 0 && m_size.x > m_style.box.x) {
      next = std::min(next, std::floor(m_fontSize * (m_style.box.x + kFitTolerance) / m_size.x));
    }
    // The loop runs only above the smallest size, so this limit cannot enlarge a text whose style
    // asks for less.
    SetFontSize(std::max(next, kSmallestFontSize));
  }
}

void TextBlock::FitIntoBox() {
  Shrink();
  // What is left is too big even after shrinking. Without a width there is nothing to cut or break
  // at.
  if (Fits() || m_style.box.x <= 0) return;

  PangoLayout* layout = m_layout->pango.get();
  if (m_style.fit == TextFit::Ellipsis) {
    pango_layout_set_width(layout, ToPango(m_style.box.x));
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  } else {
    // Lets a word that is wider than the box break between its letters. It has no effect on Line,
    // whose layout has no width.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  // The size is the same, but the lines have changed and m_size must be measured again.
  SetFontSize(m_fontSize);
}

int TextBlock::LineCount() const {
  return pango_layout_get_line_count(m_layout->pango.get());
}

// A limit of 0 always holds; a limit of 100 admits up to 100.5.
bool TextBlock::Fits() const {
  const auto within = [](float length, float limit) { return limit <= 0 || length <= limit + kFitTolerance; };
  return within(m_size.x, m_style.box.x) && within(m_size.y, m_style.box.y);
}

bool TextBlock::HasAllGlyphs() const {
  return pango_layout_get_unknown_glyphs_count(m_layout->pango.get()) == 0;
}

std::set<std::string> TextBlock::Families() const {
  std::set<std::string> families;
  for (int line = 0; line < LineCount(); ++line) {
    for (const GSList* link = m_layout->Line(line)->runs; link; link = link->next) {
      const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
      // Asks for the font each run was really shaped with, which can be a fallback rather than the
      // family requested.
      const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_describe(run.item->analysis.font));
      families.emplace(pango_font_description_get_family(font.get()));
    }
  }
  return families;
}

std::vector<std::string> TextBlock::Lines() const {
  const std::string_view text = pango_layout_get_text(m_layout->pango.get());
  std::vector<std::string> lines;
  for (int line = 0; line < LineCount(); ++line) {
    const PangoLayoutLine* laid = m_layout->Line(line);
    std::string shown(text.substr(static_cast<size_t>(laid->start_index), static_cast<size_t>(laid->length)));
    for (size_t joiner; (joiner = shown.find(kWordJoiner)) != shown.npos;) shown.erase(joiner, kWordJoiner.size());
    lines.push_back(std::move(shown));
  }
  return lines;
}

// Takes the leading edge of the character at that byte, measured on the first line.
float TextBlock::CaretX(size_t byte) const {
  int x = 0;
  pango_layout_line_index_to_x(m_layout->Line(0), static_cast<int>(byte), false, &x);
  return FromPango(x);
}

size_t TextBlock::ByteAt(float x) const {
  int byte = 0, trailing = 0;
  pango_layout_line_x_to_index(m_layout->Line(0), ToPango(x), &byte, &trailing);
  const char* text = pango_layout_get_text(m_layout->pango.get());
  // Pango names the character under x, and how many characters to step over if x lies nearer its
  // far edge. The step is in characters, hence the conversion to bytes.
  return g_utf8_offset_to_pointer(text + byte, trailing) - text;
}

// The pen's start on the baseline. In a block 100 wide, a centred line of 60 starts at 20; at size
// 20 and spacing 1.25, the second baseline lies at 20 * (0.857 + 1.25) = 42.14.
Vec2 TextBlock::LineOrigin(int line) const {
  return {(m_size.x - m_layout->Width(line)) * ShareLeftOf(m_style.align),
          m_fontSize * (kBaseline + static_cast<float>(line) * m_lineSpacing)};
}

// The extra row above and below leaves room for Rasterise, which moves each baseline by up to half
// a pixel.
Rect TextBlock::InkPixels(float scale) const {
  return {{std::floor(m_ink.min.x * scale), std::floor(m_ink.min.y * scale) - 1},
          {std::ceil(m_ink.max.x * scale), std::ceil(m_ink.max.y * scale) + 1}};
}

Bitmap TextBlock::Rasterise(float scale) const {
  const Rect pixels = InkPixels(scale);
  Bitmap bitmap = Bitmap::Blank(static_cast<int>(pixels.Size().x), static_cast<int>(pixels.Size().y));
  const CairoPtr owner = PaintOn(bitmap);
  cairo_t* cairo = owner.get();
  // Set before the scale, so that the shift counts in whole bitmap pixels.
  cairo_translate(cairo, -pixels.min.x, -pixels.min.y);
  cairo_scale(cairo, scale, scale);

  // The letters are filled as paths: Cairo's glyph cache would move each onto a whole pixel and space them unevenly.
  const auto eachRun = [&](auto paint) {
    for (int line = 0; line < LineCount(); ++line) {
      Vec2 pen = LineOrigin(line);
      // Puts the baseline on a whole pixel of the bitmap: 17.14 at scale 1.5 is 25.71, drawn at
      // 26.
      pen.y = std::round(pen.y * scale) / scale;
      for (const GSList* link = m_layout->Line(line)->runs; link; link = link->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
        // Needed for each run, because filling clears the path and with it the current point.
        cairo_move_to(cairo, pen.x, pen.y);
        pango_cairo_glyph_string_path(cairo, run.item->analysis.font, run.glyphs);
        paint(*run.item);
        pen.x += FromPango(pango_glyph_string_get_width(run.glyphs));
      }
    }
  };
  const auto setColor = [cairo](Color color) { cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a); };

  if (m_style.outline > 0) {
    // Paints nothing, so the paths of all runs pile up and are stroked together below. The fill
    // comes afterwards, and no outline covers a neighbouring letter.
    eachRun([](const PangoItem&) {});
    setColor(m_style.outlineColor);
    // A stroke lies half on each side of the edge, so twice the width reaches the wanted distance
    // outwards.
    cairo_set_line_width(cairo, m_style.outline * 2);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo);
  }
  eachRun([&](const PangoItem& item) {
    setColor(ColorOf(item));
    cairo_fill(cairo);
  });
  return bitmap;
}

}  // namespace torqlet
