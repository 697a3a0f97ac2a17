// EBFOverlayType: the overlays the tools draw.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

// Overlay values run from 0 to 13 and Count is 14. Zero is a real overlay, PlumbBob, so no value
// here stands for "no overlay" and a zeroed field reads as a plumb bob.
#define BF_ENUM_EBFOverlayType(X) \
	X(PlumbBob, 0) \
	X(ExtendedPlumbBob, 1) \
	X(PreviewDrawingLine, 2) \
	X(StampToolInvalid, 3) \
	X(StampToolArrow, 4) \
	X(StampToolAlignmentLine, 5) \
	X(StampToolAlignmentPerpendicular, 6) \
	X(StampToolCornerWidget, 7) \
	X(StampToolArrayMarquee, 8) \
	X(FrameStampToolDeadZone, 9) \
	X(MirrorToolFiniteSegment, 10) \
	X(MirrorToolInfiniteSegment, 11) \
	X(PointEditToolPreview, 12) \
	X(MarqueeSelectPreview, 13) \
	X(Count, 14)

BF_DECLARE_REFLECTED_ENUM(EBFOverlayType, uint8, BF_ENUM_EBFOverlayType)
