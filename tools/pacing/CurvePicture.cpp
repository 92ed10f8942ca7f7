/*
 * Draws the curve as SVG text. Rules, day ticks, lines and legend are appended to one body, which
 * Draw finally wraps in the svg element. What is appended later is painted on top, so the grid
 * comes before the measures. The curve needs at least one sample, and its last one a play time
 * above zero, because that time sets the scale of the x axis.
 */
#include "tools/pacing/CurvePicture.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

namespace torqlet::pacing {
namespace {

constexpr int kWidth = 960, kHeight = 400;
constexpr double kLeft = 60, kRight = 790, kTop = 24, kBottom = 340, kLineHeight = 20;
constexpr int kDaysPerTick = 5, kPercentPerRule = 25;
constexpr double kSecondsPerHour = 3600;

// The pointer to a member lets one routine draw every measure.
struct Measure {
  std::string_view name, colour;
  int Progress::*value;
};

constexpr Measure kMeasures[] = {{"level", "#ffc928", &Progress::level},
                                 {"quests", "#3cc46e", &Progress::questsDone},
                                 {"rare kinds", "#45b6ff", &Progress::rareKinds},
                                 {"best floor", "#ff6b3d", &Progress::bestFloor}};

class Chart {
 public:
  Chart(const std::vector<Progress>& curve, const Progress& summit) : m_curve(curve), m_summit(summit) {}

  std::string Draw() {
    for (int percent = 0; percent <= 100; percent += kPercentPerRule) {
      const double y = Y(percent / 100.0);
      Rule(kLeft, y, kRight, y);
      Text(kLeft - 8, y, fmt::format("{}%", percent), "end");
    }
    DrawDays();
    // The step is added before the call, so the legend lines stand at 54, 84, 114 and 144.
    for (double y = kTop; const Measure& measure : kMeasures) DrawMeasure(measure, y += kLineHeight * 1.5);
    // The line breaks come in as an argument, because a raw string would print a backslash and an
    // n.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" font-family="sans-serif" )"
                       R"(font-size="14">{2}<rect width="{0}" height="{1}" fill="#1c2348"/>{2}{3}</svg>{2})",
                       kWidth, kHeight, '\n', m_body);
  }

 private:
  double X(const Progress& at) const { return std::lerp(kLeft, kRight, at.playSeconds / m_curve.back().playSeconds); }
  // SVG's y grows downwards, so a share of 0 lies at 340, a half at 182 and 1 at 24.
  static double Y(double share) { return std::lerp(kBottom, kTop, share); }

  void Rule(double x1, double y1, double x2, double y2) {
    m_body += fmt::format("<path d=\"M{:.0f} {:.0f}L{:.0f} {:.0f}\" stroke=\"#3a4578\"/>\n", x1, y1, x2, y2);
  }

  void Text(double x, double y, std::string_view text, std::string_view anchor, std::string_view colour = "#fff6e0") {
    m_body += fmt::format("<text x=\"{:.0f}\" y=\"{:.0f}\" dy=\"5\" text-anchor=\"{}\" fill=\"{}\">{}</text>\n", x, y,
                          anchor, colour, text);
  }

  /// A tick stands at the end of its day.
  void DrawDays() {
    std::map<int, Progress> ends;
    // Later samples overwrite earlier ones, which leaves the last of each day.
    for (const Progress& at : m_curve) ends[at.day] = at;
    for (const auto& [day, at] : ends) {
      // Ticks stand at day 1, 5, 10 and so on, where the day has a sample.
      if (day != 1 && day % kDaysPerTick != 0) continue;
      Rule(X(at), kTop, X(at), kBottom);
      Text(X(at), kBottom + kLineHeight, fmt::format("day {}", day), "middle");
      Text(X(at), kBottom + 2 * kLineHeight, fmt::format("{:.0f} h played", at.playSeconds / kSecondsPerHour),
           "middle");
    }
  }

  void DrawMeasure(const Measure& measure, double legendY) {
    const int most = m_summit.*measure.value;
    std::string path = fmt::format("M{} {}", kLeft, kBottom);
    for (int shown = 0; const Progress& at : m_curve) {
      const int value = at.*measure.value;
      // Only a change adds to the path: along at the old height up to the sample, then straight to
      // the new one. With a summit of 50, a rise from 10 to 20 goes from y 277 to 214. The factor
      // 1.0 keeps the division from being cut to a whole number.
      if (std::exchange(shown, value) != value) path += fmt::format("H{:.0f}V{:.0f}", X(at), Y(1.0 * value / most));
    }
    // The last stretch carries the final value to the right edge.
    m_body += fmt::format("<path d=\"{}H{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"2.5\"/>\n", path, kRight,
                          measure.colour);
    Text(kRight + 14, legendY, fmt::format("{}: {} of {}", measure.name, m_curve.back().*measure.value, most), "start",
         measure.colour);
  }

  // Both are references, so a chart must not outlive what it was given. DrawCurve uses it up
  // within one expression.
  const std::vector<Progress>& m_curve;
  const Progress& m_summit;
  std::string m_body;
};

}  // namespace

std::string DrawCurve(const std::vector<Progress>& curve, const Progress& summit) {
  return Chart(curve, summit).Draw();
}

}  // namespace torqlet::pacing
