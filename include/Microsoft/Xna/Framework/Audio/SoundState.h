/*
 * Names the playback states; zero is Playing, so starting as Stopped needs an explicit
 * initialiser.
 */
#pragma once

namespace Microsoft::Xna::Framework::Audio {

enum class SoundState : int { Playing = 0, Paused = 1, Stopped = 2 };

} // namespace Microsoft::Xna::Framework::Audio
