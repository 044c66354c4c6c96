/*
 * A stream buffer that collects characters in pending_ and delivers them as one message once
 * kDeliveryThreshold is reached, or on sync (flush). Delivery goes to the shared destination_'s
 * receiver for this channel when one is set, otherwise straight to std::cout or std::cerr.
 */
#include "detail/OutputStreamBuffer.hh"

#include <iostream>

#include "G4coutDestination.hh"

namespace detail {

G4coutDestination* OutputStreamBuffer::destination_ = nullptr;

OutputStreamBuffer::int_type OutputStreamBuffer::overflow(int_type ch) {
  // EOF is not stored; not_eof reports success to the stream.
  if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
  pending_.push_back(traits_type::to_char_type(ch));
  if (pending_.size() >= kDeliveryThreshold) Deliver();
  return ch;
}

std::streamsize OutputStreamBuffer::xsputn(const char* s, std::streamsize n) {
  pending_.append(s, static_cast<std::size_t>(n));
  if (pending_.size() >= kDeliveryThreshold) Deliver();
  return n;
}

int OutputStreamBuffer::sync() {
  Deliver();
  return 0;
}

void OutputStreamBuffer::Deliver() {
  if (pending_.empty()) return;
  const G4String message(std::move(pending_));
  // A moved-from string has an unspecified state, so it is cleared before reuse.
  pending_.clear();
  if (destination_ != nullptr) {
    if (channel_ == Channel::out) {
      destination_->ReceiveG4cout_(message);
    } else {
      destination_->ReceiveG4cerr_(message);
    }
    return;
  }
  std::ostream& target = channel_ == Channel::out ? std::cout : std::cerr;
  target << message << std::flush;
}

}  // namespace detail
