// The change broker's in-place snapshot refreshes of every test here are checked against a walk.
#include "tests/Source/Brackenfold/Events/Support/SnapshotRefreshChecked.h"

BF_CHECK_SNAPSHOT_REFRESHES_IN_THIS_PROGRAM();
