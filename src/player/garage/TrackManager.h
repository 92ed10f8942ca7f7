#pragma once

#include "data/SavedSlice.h"

#include <memory>
#include <vector>

#include "data/records/Track.h"
#include "framework/base/ZN_Singleton.h"

namespace torqlet {

/// The player's tracks, one for each row of the table, and which of them the main scene shows.
class TrackManager : public ZN_Singleton<TrackManager> {
 public:
  /// Tracks that the save lacks are added in their first state, and saved. Without a saved selection, the first track
  /// is selected.
  void LoadDatas();
  void SaveTrackData() const;
  void SaveSelectTrack() const;

  const std::vector<std::shared_ptr<Track>>& Tracks() const { return m_tracks; }
  std::shared_ptr<Track> GetTrack(int id) const;
  /// The first track when the saved selection names none.
  const std::shared_ptr<Track>& selectTrack() const { return m_selectTrack; }

  /// Adds a racing place, saves and broadcasts "ChangeTrackSlot". Does nothing at the cap.
  void AddTrackSlot(int trackID, bool isFree);
  /// Has the main screen enter that track. An unknown id changes nothing.
  void SelectTrack(int id);

  /// The saved slices as their loaders read them, changing nothing else (see SliceTrial). The selection is none when
  /// it names no track.
  static std::vector<std::shared_ptr<Track>> ReadSavedTracks(SavedGame& from);
  static TrackTable::RowPtr ReadSavedSelectTrack(SavedGame& from);

 private:
  void LoadTrackData();
  void LoadSelectTrack();

  std::vector<std::shared_ptr<Track>> m_tracks;
  std::shared_ptr<Track> m_selectTrack;
};

}  // namespace torqlet
