#pragma once

#include <vector>

#include "platform/storage/json.h"

namespace ashfall {

/// Collects every record that stands in a list anywhere in an answer of the social network.
class ResultFlattener {
public:
    void logObject(const Json& result);

    std::vector<Json> myArrayList;

private:
    void walk(const Json& record);
};

using ResultHastablesAppRequest = ResultFlattener;
using ResultHastablesFriends = ResultFlattener;
using ResultHastablesScores = ResultFlattener;

}  // namespace ashfall
