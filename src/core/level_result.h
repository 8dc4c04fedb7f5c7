#pragma once

// The bookkeeping the level-end popup and the world-end panel share.
namespace core {

/// Whole scaled seconds since the placed level was created (its `tick`); paused time is not counted.
int RunSeconds();
/// Keeps `second` as the level's best time, on the template at `levelIndex` and under "LevelTime"
/// followed by the index, where none is kept yet or the kept one is slower.
void RecordBestTime(int levelIndex, int second);
/// Adds the coins collected in this run to "TotalCoin".
void CreditRunCoins();
/// Number of level templates in the play scene's list (0 without a LevelManager).
int LevelTemplateCount();
/// Plays the scene's button clip through AudioManager, respecting "Sounds".
void PlayButton(float volume);
/// The "Sounds" value as a playback volume.
float SoundsVolume();

} // namespace core
