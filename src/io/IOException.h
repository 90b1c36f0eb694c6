#pragma once

#include <stdexcept>
#include <string>

namespace onymix::gui {

/// Any failure of reading or writing a stream or a file.
class IOException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The data ended before a complete value could be read.
class EOFException : public IOException {
public:
    using IOException::IOException;
};

/// A file could not be opened.
class FileNotFoundException : public IOException {
public:
    using IOException::IOException;
};

/// A string that is not valid modified UTF-8, or one too long to encode.
class UTFDataFormatException : public IOException {
public:
    using IOException::IOException;
};

} // namespace onymix::gui
