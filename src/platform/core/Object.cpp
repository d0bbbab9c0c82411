/*
 * IDs count up from 1; destruction clears the token that Refs share.
 */
#include "platform/core/Object.h"

namespace {
uint64_t g_nextInstanceId = 1;
}

Object::Object() : token_(std::make_shared<LifeToken>()), instanceId_(g_nextInstanceId++) {}

Object::~Object() { token_->alive = false; }
