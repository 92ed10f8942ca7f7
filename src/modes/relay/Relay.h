#pragma once

#include <memory>

#include "engine/core/Lifetime.h"

// The moves of a relay race that the time attack and PvP have in common.

namespace torqlet {

class Car;
class CarObject;
class FlagUI;
class TrackObject;
class TrafficLightsUI;
class TweenAnimations;

/// The wait between the finish and the result.
inline constexpr float kResultDelaySeconds = 0.4f;

/// Stands the car in the middle of that section, free of any skill that it had running elsewhere.
void ParkRelayCar(CarObject& object, TrackObject& track, const std::shared_ptr<Car>& car, int routeNumber);
/// Shows the banner and runs the lights; `go` is called on green.
void PlayStartSequence(TrafficLightsUI& lights, TweenAnimations& banner, Action go);
/// The car whose leg is done leaves the track in a puff of dust, and the next one is launched.
void HandOver(CarObject& finished, const Action& launchNext);
/// Whether section `route` is the last one before the section that holds the goal line.
bool IsApproachToGoal(const TrackObject& track, int route, int goalRoute);
/// How much of its lap a car has driven that laps from the middle of section `goalRoute`, from 0 to just below 1.
float ShareOfLap(const CarObject& object, const TrackObject& track, int goalRoute);
/// Holds up the flag and switches touch off. Whoever shows the result switches it on again.
void BeginFinalApproach(FlagUI& flag);

}  // namespace torqlet
