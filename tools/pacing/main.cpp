/*
 * Plays two simulated careers and turns the judgement of them into an exit code. Both runs share
 * one set of drive options but fill separate journals, which are judged only after both have
 * ended. The summit is worked out first because the month's verdicts, the climb's verdict and the
 * drawn curve all take it as input.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "tools/pacing/Career.h"
#include "tools/pacing/CurvePicture.h"
#include "tools/pacing/Targets.h"

namespace torqlet::pacing {
namespace {

/// True when all are met.
bool Print(const std::vector<Verdict>& verdicts) {
  for (const auto& [target, measured, isMet] : verdicts) {
    fmt::print("{:6} {}: {}\n", isMet ? "met" : "MISSED", target, measured);
  }
  return std::ranges::all_of(verdicts, &Verdict::isMet);
}

bool ReportCareer(const Journal& journal, const Schedule& schedule, const Progress& summit) {
  bool isMet = Print(JudgeOpening(journal));
  // The compound assignment evaluates its right side even after a miss, so the later verdicts are
  // still printed; && would skip them.
  isMet &= Print(JudgeFirstDay(journal));
  if (schedule.laterDays > 0) isMet &= Print(JudgeMonth(journal, summit));
  for (const std::string& problem : journal.problems) fmt::print("problem: {}\n", problem);
  // Failed actions are only counted, while a single recorded problem fails the report even when
  // the targets are met.
  fmt::print("{} actions failed\n", journal.mishaps.size());
  return isMet && journal.problems.empty();
}

}  // namespace
}  // namespace torqlet::pacing

int main(int argc, char** argv) try {
  using namespace torqlet;
  using namespace torqlet::pacing;

  DriveOptions options;
  Schedule schedule;
  std::filesystem::path picture;
  bool isLogged = false;
  CLI::App cli("Plays Torqlet for a month as a sensible player would, and judges its pace.", "torqlet-pacing");
  cli.add_option("--seed", options.seed, "Decides every draw")->capture_default_str();
  cli.add_option("--minutes", schedule.firstDayMinutes, "The first day's play")->capture_default_str();
  cli.add_option("--days", schedule.laterDays, "The days that follow it")->capture_default_str();
  cli.add_option("--assets", options.assets, "Files below it replace the built-in ones")->check(CLI::ExistingDirectory);
  cli.add_option("--curve", picture, "Writes the progress into this SVG file");
  cli.add_flag("--log", isLogged, "Prints every milestone, quest and race");
  CLI11_PARSE(cli, argc, argv);

  Journal career, climb;
  if (isLogged) career.log = climb.log = [](const std::string& line) { fmt::print("{}\n", line), std::fflush(stdout); };
  const Progress summit = Summit(options);
  PlayCareer(options, schedule, career);
  ClimbWithEveryCar(options, climb);

  bool isMet = ReportCareer(career, schedule, summit);
  isMet &= Print({JudgeClimb(climb, summit)});
  // The flush pushes buffered output out before the stream is tested, so a failed write is caught
  // as well as a failed opening.
  if (!picture.empty() && !(std::ofstream(picture) << DrawCurve(career.curve, summit) << std::flush)) {
    throw std::runtime_error("cannot write " + picture.string());
  }
  // A missed target or a recorded problem gives 1, whereas an exception ends in 2.
  return isMet ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "torqlet-pacing: {}\n", error.what());
  return 2;
}
