// root_sample_tool write FILE   writes the sample file
// root_sample_tool dump FILE    reads it with ROOT and prints every value as JSON
#include "RootSample.hh"

#include <cstring>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "write") != 0 && std::strcmp(argv[1], "dump") != 0)) {
    std::cerr << "usage: root_sample_tool write|dump FILE\n";
    return 2;
  }
  try {
    if (std::strcmp(argv[1], "write") == 0)
      WriteRootSample(argv[2]);
    else
      PrintRootSample(ReadRootSample(argv[2]), std::cout);
  } catch (const std::exception& error) {
    std::cerr << "root_sample_tool: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
