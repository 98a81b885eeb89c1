#pragma once
// A script file, or standard input, read as a stream, so that a signal that ends the
// program cuts a wait for the next line short (a pipe whose writer waits), whenever it
// comes: the wait watches the signals' pipe too, and the stream then ends, where the
// standard streams would go on waiting.

#include <array>
#include <istream>
#include <streambuf>
#include <string>

namespace pondra {

class ScriptFile : public std::istream {
 public:
  ScriptFile();
  ScriptFile(const ScriptFile&) = delete;
  ScriptFile& operator=(const ScriptFile&) = delete;
  ~ScriptFile() override;

  // Opens the file for reading; false, with errno set, when it cannot be.
  bool Open(const std::string& path);
  // Reads standard input instead.
  bool OpenStandardInput();

 private:
  class Buffer : public std::streambuf {
   public:
    int descriptor = -1;

   protected:
    int_type underflow() override;

   private:
    std::array<char, 4096> block_{};
  };
  Buffer buffer_;
};

}  // namespace pondra
