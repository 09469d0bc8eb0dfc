#pragma once

namespace System::IO {

enum class FileMode { Create = 0, Open = 1 };

} // namespace System::IO
