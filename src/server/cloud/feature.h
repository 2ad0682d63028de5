#pragma once

// What every feature of the service needs.

#include "protocol/constants.h"
#include "protocol/requests.h"
#include "protocol/results.h"
#include "protocol/server_functions.h"
#include "server/cloud/call.h"
