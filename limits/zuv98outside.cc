// clscan98: the CLs scan over the channels of bgtotal.dat alone.
#include "ClsScan.hh"

int main(int argc, char** argv) {
  return ClsScan::Main(argc, argv, ChannelSet::k98);
}
