/*
 * Numbers four players from zero and makes the enum visible inside Input too.
 */
#pragma once

namespace Microsoft::Xna::Framework {

enum class PlayerIndex : int { One = 0, Two = 1, Three = 2, Four = 3 };

namespace Input {
using Microsoft::Xna::Framework::PlayerIndex;
} // namespace Input

} // namespace Microsoft::Xna::Framework
