// The tools change the project's lists in the most ways: every refresh their tests cause is checked against a walk.
#include "tests/Source/Brackenfold/Support/SnapshotRefreshChecked.h"

BF_CHECK_SNAPSHOT_REFRESHES_IN_THIS_PROGRAM();
