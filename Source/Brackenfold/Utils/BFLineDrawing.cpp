/*
 * Lays dashes along a line so that they look equally long from the eye. The line is walked in
 * chunks that each cover one angle step, and the whole dash pattern is stretched to fill each
 * chunk, so chunks farther from the eye come out longer. Input that can't be dashed gives the
 * plain line with a single report, while a line seen end-on gives no points.
 */
#include "Source/Brackenfold/Utils/BFLineDrawing.h"

#include "Source/Brackenfold/BFLineDashPatterns.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace
{
	constexpr double DegreesToRadians = 3.14159265358979323846 / 180.0;
	constexpr double RadiansToDegrees = 57.29577951308232;
	constexpr float MinimumCosineDivisor = 0.0001f;
	// Directions of a squared length below this count as none.
	constexpr double SafeNormalTolerance = 1e-8;

	// The angle between two vectors in degrees, guarded against zero lengths.
	float AngleBetweenDegrees(const FVector& A, const FVector& B)
	{
		// The floor avoids division by zero: a zero vector gives a cosine of 0 and so 90 degrees.
		const float Divisor = std::max(static_cast<float>(std::sqrt(A.SizeSquared() * B.SizeSquared())), MinimumCosineDivisor);
		// Rounding can push the quotient just past 1, where acos gives NaN.
		const double Cosine = std::clamp(FVector::DotProduct(A, B) / Divisor, -1.0, 1.0);
		return static_cast<float>(std::abs(std::acos(Cosine) * RadiansToDegrees));
	}

	void ReportSolidFallbackOnce(const char* Why)
	{
		// One flag serves both reasons, so only the first fallback in the process is reported; the
		// exchange lets one thread win.
		static std::atomic<bool> bReported{false};
		if (!bReported.exchange(true))
		{
			BF::ReportFailedAssertion(ESentryLevel::Warning, __FILE__, __LINE__, "Dashed line drawn solid: %s", Why);
		}
	}
} // namespace

namespace BFLineDrawing
{
	std::vector<FVector> BuildDashedSegments(
		const FVector& First, const FVector& Second, EBFLineType LineType, float AngleStepDegrees, const FBFDashCameraRecord& Camera)
	{
		const std::vector<FVector> Whole = {First, Second};
		if (LineType == EBFLineType::Solid)
		{
			return Whole;
		}
		const std::vector<float>* Pattern = BFLineDashPatterns::Find(LineType);
		if (Pattern == nullptr || Pattern->empty())
		{
			ReportSolidFallbackOnce("the line type has no dash pattern");
			return Whole;
		}
		FVector Eye = Camera.CameraLocation;
		float AngleStep = AngleStepDegrees;
		if (Camera.CameraMode == EBFCameraMode::Plan)
		{
			// The factor halves the field of view and turns it into radians. At 90 degrees the
			// tangent is 1, so an OrthoWidth of 1000 lifts the eye by 1100.
			Eye.Z += Camera.OrthoWidth / std::tan(Camera.FieldOfView * 0.008726646f) + 100.0;
			AngleStep *= Camera.PlanViewLinePatternScale;
		}
		if (!std::isfinite(AngleStep) || AngleStep <= 0.0f)
		{
			ReportSolidFallbackOnce("the angle step is not a positive number");
			return Whole;
		}
		const float Subtended = AngleBetweenDegrees((First - Eye).GetSafeNormal(SafeNormalTolerance), (Second - Eye).GetSafeNormal(SafeNormalTolerance));
		const FVector Along = (Second - First).GetSafeNormal(SafeNormalTolerance);
		const float Length = static_cast<float>((Second - First).Size());
		float PatternSum = 0.0f;
		for (const float Entry : *Pattern)
		{
			PatternSum += std::abs(Entry);
		}
		std::vector<FVector> Points;
		// Written as negated comparisons so that NaN also ends here.
		if (!(Subtended > 0.0f) || !(PatternSum > 0.0f) || !std::isfinite(Length))
		{
			return Points;
		}
		const float StepSine = std::sin(static_cast<float>(AngleStep * DegreesToRadians));
		double Distance = 0.0;
		float Swept = 0.0f;
		for (int32 Chunk = 0; Chunk < MaxDashChunks && Swept < Subtended && Distance < Length; ++Chunk)
		{
			const FVector ChunkStart = First + Along * Distance;
			const double EyeDistance = (ChunkStart - Eye).Size();
			// The angle at the chunk's start is taken from 180, leaving the sum of the triangle's
			// other two angles. Taking off the angle step then gives the angle at the chunk's far
			// end.
			const float Facing = 180.0f - std::abs(AngleBetweenDegrees(Along, (Eye - ChunkStart).GetSafeNormal(SafeNormalTolerance)));
			// The floor keeps the division below finite when the line of sight runs almost
			// parallel to the line.
			const float Opposite = std::max(std::sin(static_cast<float>((Facing - std::min(Facing, AngleStep)) * DegreesToRadians)), 0.0001f);
			// The law of sines: the stretch of the line that subtends one angle step at the eye.
			const double ChunkLength = StepSine / Opposite * EyeDistance;
			if (!(ChunkLength > 0.0) || !std::isfinite(ChunkLength))
			{
				break;
			}
			// With a pattern of {3, -1} and a chunk of 8 units the scale is 2: a dash of 6, then a
			// gap of 2.
			const double Scale = ChunkLength / PatternSum;
			double Offset = 0.0;
			for (const float Entry : *Pattern)
			{
				const double Scaled = std::abs(Entry) * Scale;
				if (Entry < 0.0f)
				{
					if (Distance + Offset + Scaled > Length)
					{
						break;
					}
					Offset += Scaled;
					continue;
				}
				Points.push_back(ChunkStart + Along * Offset);
				// The dash is cut at the line's end, which also closes its pair; callers need an
				// even number of points.
				if (Distance + Offset + Scaled > Length)
				{
					Points.push_back(Second);
					break;
				}
				Points.push_back(ChunkStart + Along * (Offset + Scaled));
				Offset += Scaled;
			}
			Distance += ChunkLength;
			Swept += AngleStep;
		}
		return Points;
	}
}
