/*
 * Value describing one touch by id, state and position; a default one is Invalid, with id 0, at
 * the origin.
 */
#pragma once

#include "Microsoft/Xna/Framework/Input/Touch/TouchLocationState.h"
#include "Microsoft/Xna/Framework/Vector2.h"

namespace Microsoft::Xna::Framework::Input::Touch {

class TouchLocation {
  public:
    TouchLocation() = default;
    // Leaves the id at 0, so touches built this way cannot be told apart by id.
    TouchLocation(TouchLocationState state, const Vector2& position) : State_(state), Position_(position) {}
    TouchLocation(int id, TouchLocationState state, const Vector2& position)
        : Id_(id), State_(state), Position_(position)
    {
    }

    int getIdProperty() const { return Id_; }
    TouchLocationState getStateProperty() const { return State_; }
    Vector2 getPositionProperty() const { return Position_; }

  private:
    int Id_ = 0;
    TouchLocationState State_ = TouchLocationState::Invalid;
    Vector2 Position_;
};

} // namespace Microsoft::Xna::Framework::Input::Touch
