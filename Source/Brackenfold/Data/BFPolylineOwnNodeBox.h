// The box a polyline's nodes lie in, for the readers that keep node boxes (the snap index, the
// box a move leaves behind).
#pragma once

#include "Platform/Core/Math/Vector2D.h"

class UBFPolyLineData;

// Fills Min and Max and answers true when the polyline has nodes and every one is its own and finite;
// otherwise answers false and the caller measures as it would without a box.
bool BFMeasureOwnNodeBox(const UBFPolyLineData& Polyline, FVector2D& Min, FVector2D& Max);
