// make_dense_input: writes a dense-signal input for the limit programs (see DenseInput.hh).
// Usage: make_dense_input CHANNELS SEED FILE
#include <iostream>
#include <string>

#include "DenseInput.hh"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: make_dense_input CHANNELS SEED FILE   (CHANNELS a multiple of "
              << DenseInput::kTimeBins << ")\n";
    return 2;
  }
  const int channels = std::stoi(argv[1]);
  if (!DenseInput::Write(argv[3], channels, std::stoull(argv[2]))) {
    std::cerr << "make_dense_input: cannot write " << channels << " channels to " << argv[3]
              << '\n';
    return 1;
  }
  return 0;
}
