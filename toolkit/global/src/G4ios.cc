#include "G4ios.hh"

#include <cstdlib>

#include "detail/OutputStreamBuffer.hh"

namespace {
using detail::OutputStreamBuffer;

// The streams are never destroyed, so that destructors of static objects may still print;
// what is pending at exit is flushed by an exit handler instead.
std::ostream& MakeStream(OutputStreamBuffer::Channel channel) {
  auto* stream = new std::ostream(new OutputStreamBuffer(channel));
  static const bool flushAtExit = [] {
    std::atexit(G4iosFinalization);
    return true;
  }();
  static_cast<void>(flushAtExit);
  return *stream;
}
}  // namespace

std::ostream& G4cout_p() {
  static std::ostream& stream = MakeStream(OutputStreamBuffer::Channel::out);
  return stream;
}

std::ostream& G4cerr_p() {
  static std::ostream& stream = MakeStream(OutputStreamBuffer::Channel::err);
  return stream;
}

void G4iosInitialization() {
  G4cout_p();
  G4cerr_p();
}

void G4iosFinalization() {
  G4cout_p().flush();
  G4cerr_p().flush();
}

void G4iosSetDestination(G4coutDestination* sink) {
  G4iosFinalization();
  OutputStreamBuffer::SetDestination(sink);
}
