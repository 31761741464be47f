// quanrec: stand-in physical-quantity converter. Same command line, messages
// and statuses as lambrec; writes the first value of each channel pair.
#include "convert.hpp"

int main(int argc, char** argv) { return lambrec::RunConverter(argc, argv, lambrec::kQuantityProgram); }
