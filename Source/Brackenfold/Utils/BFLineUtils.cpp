/*
 * Breaks a line into dashes of one size, set once from the camera's distance to the line's middle.
 * The pattern is scaled, checked against the dash limit, then repeated from the first point until
 * the line's length is used up. Input that can't be dashed gives the whole line.
 */
#include "Source/Brackenfold/Utils/BFLineUtils.h"

#include "Source/Brackenfold/BFLineDashPatterns.h"

#include <algorithm>
#include <cmath>

namespace
{
	// Pattern lengths are in units of one thousandth of the distance to the camera.
	constexpr double DistanceScale = 0.001;
	constexpr double MinimumDistance = 1.0;
	constexpr double DegreesToRadians = 3.14159265358979323846 / 180.0;

	double PatternScale(const FVector& First, const FVector& Second, float LineTypeScale, const FBFDashCameraRecord& Camera)
	{
		FVector Eye = Camera.CameraLocation;
		double Scale = LineTypeScale;
		if (Camera.CameraMode == EBFCameraMode::Plan)
		{
			const double HalfAngle = std::tan(Camera.FieldOfView * 0.5 * DegreesToRadians);
			// A tangent near zero or below would give a huge or negative height, so the eye is
			// then raised by just 100.
			Eye.Z += (HalfAngle > 1e-6 ? Camera.OrthoWidth / HalfAngle : 0.0) + 100.0;
			Scale *= Camera.PlanViewLinePatternScale;
		}
		const FVector Middle = (First + Second) * 0.5;
		const double Distance = std::max((Middle - Eye).Size(), MinimumDistance);
		// At a distance of 2000 and a scale of 1, one pattern unit becomes 2 units of line.
		return Scale * Distance * DistanceScale;
	}
}

namespace BFLineUtils
{
	std::vector<FVector> BuildDashPoints(const FVector& First, const FVector& Second, EBFLineType LineType, float LineTypeScale, const FBFDashCameraRecord& Camera)
	{
		const std::vector<FVector> Whole = {First, Second};
		if (LineType == EBFLineType::Solid)
		{
			return Whole;
		}
		const std::vector<float>* Pattern = BFLineDashPatterns::Find(LineType);
		const double Length = (Second - First).Size();
		const double Scale = PatternScale(First, Second, LineTypeScale, Camera);
		if (Pattern == nullptr || Pattern->empty() || !std::isfinite(Length) || Length <= 0.0 || !std::isfinite(Scale) || Scale <= 0.0)
		{
			return Whole;
		}
		double PatternLength = 0.0;
		for (const float Step : *Pattern)
		{
			PatternLength += std::abs(Step);
		}
		PatternLength *= Scale;
		// The estimate counts gaps as well as dashes: 1000 units of line with a two-entry pattern
		// 10 units long gives 200. A positive pattern length is also what lets the loop below end.
		if (PatternLength <= 0.0 || Length / PatternLength * static_cast<double>(Pattern->size()) > MaxDashesPerLine)
		{
			return Whole;
		}
		const FVector Direction = (Second - First) / Length;
		std::vector<FVector> Points;
		double Position = 0.0;
		while (Position < Length)
		{
			for (const float Step : *Pattern)
			{
				if (Position >= Length)
				{
					break;
				}
				const double StepLength = std::abs(Step) * Scale;
				// A negative step is a gap and just advances; a zero step adds a dot.
				if (Step >= 0.0f)
				{
					// The last dash is cut at the line's end.
					const double End = std::min(Position + StepLength, Length);
					Points.push_back(First + Direction * Position);
					Points.push_back(First + Direction * End);
				}
				Position += StepLength;
			}
		}
		return Points;
	}
}
