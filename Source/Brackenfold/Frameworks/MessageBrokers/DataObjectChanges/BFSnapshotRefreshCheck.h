// bf.Snapshot.RefreshInPlace: whether the change broker may bring its snapshot up to date in
// place (FBFSnapshotRefresh) instead of walking the project on every refresh. On by default; every
// place that changes a container's references outside a hinted setter names the container to the
// broker. BF_SNAPSHOT_REFRESH_IN_PLACE=0 turns it off from the start (every refresh walks).
//
// bf.Subscriptions.EvaluateOnlyPossibleMatches: whether each object is evaluated only against the
// subscriptions whose filters can reach it (naming the object, or a root above it), new objects and
// new subscriptions alike, instead of every subscription against every object. On by default; off
// is the full pass it must equal.
//
// bf.Subscriptions.SerialEvaluationLimit: a rebuild of the watch index that evaluates at most this
// many pairs of object and subscription runs on the game thread; larger ones run in parallel. 256
// by default (a few new objects); 0 makes every rebuild parallel.
//
// bf.Debug.CheckSnapshotRefresh: after every refresh the change broker makes in place, walk the
// project from nothing and report any difference (nodes, sets, order, the difference's entries) as
// a failed assertion naming the object. Off by default; the environment variable
// BF_CHECK_SNAPSHOT_REFRESH=1 turns it on from the start (for whole test runs).
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <string>

namespace BFSnapshotRefreshCheck
{
bool IsRefreshInPlaceOn();
bool IsNarrowSubscriptionEvaluationOn();
int32 GetSerialEvaluationLimit();
bool IsOn();
// Reports the difference and counts it for the whole program.
void ReportMismatch(const std::string& Difference);
int32 NumMismatches();
std::string GetLastMismatch();
}
