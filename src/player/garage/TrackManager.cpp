/*
 * Loads the player's tracks and the selected one, fills in what the save lacks, and writes changes
 * back at once. The selection points at a track of the loaded list, so the list has to be loaded
 * first. Tracks and selection lie under separate keys, and each change saves just its own.
 */
#include "player/garage/TrackManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "data/SavedSlice.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Stage.h"
#include "framework/Config.h"
#include "player/wiring/MainScreen.h"

namespace torqlet {
namespace {

constexpr int kFirstTrackId = 1;

}  // namespace

void TrackManager::LoadDatas() {
  LoadTrackData();
  LoadSelectTrack();
}

std::vector<std::shared_ptr<Track>> TrackManager::ReadSavedTracks(SavedGame& from) {
  return from.Records<Track>(Config::SAVE_TRACK_KEY, &Track::Data, "track");
}

TrackTable::RowPtr TrackManager::ReadSavedSelectTrack(SavedGame& from) {
  const auto row = TrackTable::GetData(from.Int(Config::SAVE_SELECT_TRACK_KEY, kFirstTrackId));
  if (!row) from.KeepDamaged(Config::SAVE_SELECT_TRACK_KEY, "no such track");
  return row;
}

void TrackManager::LoadTrackData() {
  m_tracks = ReadSavedTracks(SavedGame::Store());
  // Equal counts skip the fill and its save. With 5 table rows and 3 saved tracks, the loop
  // appends the 2 whose ids are not found.
  if (m_tracks.size() == TrackTable::Datas().size()) return;

  for (const auto& row : TrackTable::Datas()) {
    if (!GetTrack(row->id)) m_tracks.push_back(std::make_shared<Track>(row));
  }
  SaveTrackData();
}

void TrackManager::LoadSelectTrack() {
  const auto row = ReadSavedSelectTrack(SavedGame::Store());
  m_selectTrack = GetTrack(row ? row->id : kFirstTrackId);
  // Writes the default only when the key is absent. A key that is there but names no track is left
  // alone here, while the first track stands in for it in memory.
  if (!Preferences::Instance().HasKey(Config::SAVE_SELECT_TRACK_KEY)) SaveSelectTrack();
}

void TrackManager::SaveTrackData() const {
  SaveList(Config::SAVE_TRACK_KEY, m_tracks);
}

void TrackManager::SaveSelectTrack() const {
  if (m_selectTrack) Preferences::Instance().SetInt(Config::SAVE_SELECT_TRACK_KEY, m_selectTrack->Data->id);
}

std::shared_ptr<Track> TrackManager::GetTrack(int id) const {
  const auto found = std::ranges::find(m_tracks, id, [](const auto& track) { return track->Data->id; });
  return found != m_tracks.end() ? *found : nullptr;
}

void TrackManager::AddTrackSlot(int trackID, bool isFree) {
  const auto track = GetTrack(trackID);
  if (!track || !track->AddTrackSlot(isFree)) return;
  SaveTrackData();
  Broadcast("ChangeTrackSlot");
}

void TrackManager::SelectTrack(int id) {
  const auto track = GetTrack(id);
  if (!track) return;
  // Set before the main screen enters the track, so that anything asking for the selection
  // meanwhile gets the new one.
  m_selectTrack = track;
  MainScreen::Instance().EnterTrack(id);
  SaveSelectTrack();
}

}  // namespace torqlet
