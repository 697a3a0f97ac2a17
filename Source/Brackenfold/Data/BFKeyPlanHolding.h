// BFKeyPlanHolding: the key plan one of whose children (a canvas item, a space, a deck region) is
// the object or holds it, as the undo history's key-plan snapshots keep them.
#pragma once

class UBFBaseDataObject;
class UBFKeyPlanData;

// Null for the key plan itself, for what it holds beside its children, and outside key plans.
UBFKeyPlanData* BFKeyPlanHolding(const UBFBaseDataObject* Object);
