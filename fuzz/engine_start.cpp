// The start-up of the fuzz targets that drive the engine directly: its tables, once.

#include "engine/protocol/application.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  Application::initialize();
  return 0;
}
