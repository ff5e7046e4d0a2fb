#include "control/session.h"

std::string CommandLinePGN;
std::string OPTIONS;
std::string OPENINGS;
std::string SUITESUMMARY;
long oldtime = 0;
int globalNodes = 0;
int globalDepth = 0;
TMove globalPVMove;
