// lambrec: converts a realtime data file into the wavelength text file.
#include "convert.hpp"

int main(int argc, char** argv) { return lambrec::RunConverter(argc, argv, lambrec::kWavelengthProgram); }
