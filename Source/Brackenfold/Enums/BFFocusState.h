// EBFFocusState: a bit set: how an object relates to the focused one. SiblingOfFocused is BeforeFocused and AfterFocused together.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFFocusState(X) \
	X(None, 0) \
	X(ImmediatelyFocused, 1) \
	X(AncestorOfFocused, 2) \
	X(DescendantOfFocused, 4) \
	X(BeforeFocused, 8) \
	X(AfterFocused, 16) \
	X(RelatedToFocused, 32) \
	X(SiblingOfFocused, 24) \
	X(All, 63)

BF_DECLARE_REFLECTED_ENUM(EBFFocusState, uint8, BF_ENUM_EBFFocusState)
ENUM_CLASS_FLAGS(EBFFocusState)
