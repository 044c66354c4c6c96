// The stream buffer behind G4cout and G4cerr: collects characters and, on each flush, delivers
// the collected text as one message to the current G4coutDestination (or to std::cout /
// std::cerr when there is none). Long unflushed output is delivered in pieces.

#ifndef detail_OutputStreamBuffer_hh
#define detail_OutputStreamBuffer_hh

#include <streambuf>
#include <string>

class G4coutDestination;

namespace detail {

class OutputStreamBuffer : public std::streambuf {
 public:
  enum class Channel { out, err };

  explicit OutputStreamBuffer(Channel channel) : channel_(channel) {}

  static void SetDestination(G4coutDestination* sink) { destination_ = sink; }

 protected:
  int_type overflow(int_type ch) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  static constexpr std::size_t kDeliveryThreshold = 4096;
  void Deliver();

  Channel channel_;
  std::string pending_;
  static G4coutDestination* destination_;
};

}  // namespace detail

#endif
