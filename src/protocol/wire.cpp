#include "protocol/wire.h"

namespace vq {
namespace {

int HttpStatus(ServiceCode code) {
    switch (code) {
        case ServiceCode::InvalidAuthToken: return 401;
        case ServiceCode::NotAuthorized: return 403;
        case ServiceCode::UnknownCall: return 404;
        case ServiceCode::TooManyAttempts: return 429;
        case ServiceCode::ExecutionError: return 500;
        case ServiceCode::ConnectionError:
        case ServiceCode::ServiceUnavailable: return 503;
        default: return 400;
    }
}

}  // namespace

CloudResponse ErrorResponse(const ServiceError& error) {
    return {HttpStatus(error.Code), ToJson(error).Text()};
}

}  // namespace vq
