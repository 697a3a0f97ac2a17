// EBFLineType: how a line is dashed. NONE repeats the value of Solid.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

// Values run without gaps from 0 to 42. NONE is 4 rather than 0, so a zero-initialised line type
// is the first site line, not a solid one; code that wants a plain line must set Solid or NONE.
// Solid is declared first, so the first name found for 4 is Solid.
#define BF_ENUM_EBFLineType(X) \
	X(KorvexalSiteLine, 0) \
	X(KorvexalStructuralGrid, 1) \
	X(KorvexalOverheadBeam, 2) \
	X(KorvexalDragAxis, 3) \
	X(Solid, 4) \
	X(Border, 5) \
	X(Border2, 6) \
	X(BorderX2, 7) \
	X(Center, 8) \
	X(Center2, 9) \
	X(CenterX2, 10) \
	X(DashDot, 11) \
	X(DashDot2, 12) \
	X(DashDotX2, 13) \
	X(Dashed, 14) \
	X(Dashed2, 15) \
	X(DashedX2, 16) \
	X(Divide, 17) \
	X(Divide2, 18) \
	X(DivideX2, 19) \
	X(Dot, 20) \
	X(Dot2, 21) \
	X(DotX2, 22) \
	X(Hidden, 23) \
	X(Hidden2, 24) \
	X(HiddenX2, 25) \
	X(Phantom, 26) \
	X(Phantom2, 27) \
	X(PhantomX2, 28) \
	X(IsoDash, 29) \
	X(IsoDashSpace, 30) \
	X(IsoLongDashDot, 31) \
	X(IsoLongDashDoubleDot, 32) \
	X(IsoLongDashTripleDot, 33) \
	X(IsoDot, 34) \
	X(IsoLongDashShortDash, 35) \
	X(IsoLongDashDoubleShortDash, 36) \
	X(IsoDashDot, 37) \
	X(IsoDoubleDashDot, 38) \
	X(IsoDashDoubleDot, 39) \
	X(IsoDoubleDashDoubleDot, 40) \
	X(IsoDashTripleDot, 41) \
	X(IsoDoubleDashTripleDot, 42) \
	X(NONE, 4)

BF_DECLARE_REFLECTED_ENUM(EBFLineType, uint8, BF_ENUM_EBFLineType)
