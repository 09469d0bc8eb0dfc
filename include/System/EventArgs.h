#pragma once

namespace System {

class EventArgs {};

} // namespace System
