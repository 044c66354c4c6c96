// clscan9598: the CLs scan over the channels of bgtotal.dat and the two added channels.
#include "ClsScan.hh"

int main(int argc, char** argv) {
  return ClsScan::Main(argc, argv, ChannelSet::k9598);
}
