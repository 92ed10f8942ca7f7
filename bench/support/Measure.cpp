/*
 * Reads three clocks at once into a Cost, so that the difference of two readings is the cost of
 * what ran between them. CostOfFrame takes such a pair around one drawn frame, and Median
 * condenses many of them.
 */
#include "bench/support/Measure.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>

namespace torqlet {
namespace {

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

Cost Cost::SoFar() {
  return {Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_THREAD_CPUTIME_ID), Milliseconds(CLOCK_PROCESS_CPUTIME_ID)};
}

Cost Cost::operator-(const Cost& earlier) const {
  return {wall - earlier.wall, thread - earlier.thread, process - earlier.process};
}

void FinishDrawing() {
  // Looked up at run time, so an OpenGL context must be current on the calling thread.
  reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
}

Cost CostOfFrame(const Action& draw) {
  const Cost start = Cost::SoFar();
  draw();
  // Without this wait, work that the driver has only queued would fall outside the second reading.
  FinishDrawing();
  return Cost::SoFar() - start;
}

Cost Median(std::vector<Cost> costs) {
  Cost median;
  // Sorts anew for each clock, so the three medians may come from different frames. `costs` must
  // not be empty; of 4 entries the third is taken.
  for (const auto clock : {&Cost::wall, &Cost::thread, &Cost::process}) {
    std::ranges::sort(costs, {}, clock);
    median.*clock = costs[costs.size() / 2].*clock;
  }
  return median;
}

double ResidentMegabytes() {
  double mappedPages = 0, residentPages = 0;
  // The file counts in pages, hence the page size below: 25000 pages of 4096 bytes are 102.4
  // megabytes.
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * getpagesize() / 1e6;
}

}  // namespace torqlet
