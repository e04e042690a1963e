// Every action and ease in one include.
#pragma once
#include "engine/actions/action.h"
#include "engine/actions/action_manager.h"
#include "engine/actions/ease_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
