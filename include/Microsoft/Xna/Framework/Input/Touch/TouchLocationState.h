/*
 * Phases of a touch; Invalid is zero, so a value-initialised state is no touch.
 */
#pragma once

namespace Microsoft::Xna::Framework::Input::Touch {

enum class TouchLocationState : int { Invalid = 0, Moved = 1, Pressed = 2, Released = 3 };

} // namespace Microsoft::Xna::Framework::Input::Touch
