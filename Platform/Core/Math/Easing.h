// EEasingFunc and the easing evaluation: Ease(A, B, Alpha, Func, BlendExp, Steps) is
// Lerp(A, B, EaseAlpha(Alpha, Func, BlendExp, Steps)) with the curves of FMath.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/MathUtility.h"

enum class EEasingFunc : uint8
{
	Linear = 0,
	Step = 1,
	SinusoidalIn = 2,
	SinusoidalOut = 3,
	SinusoidalInOut = 4,
	EaseIn = 5,
	EaseOut = 6,
	EaseInOut = 7,
	ExpoIn = 8,
	ExpoOut = 9,
	ExpoInOut = 10,
	CircularIn = 11,
	CircularOut = 12,
	CircularInOut = 13,
};

struct FEasing
{
	// The eased alpha; BlendExp applies to the EaseIn family, Steps to Step. Unknown values
	// behave as Linear.
	static double EaseAlpha(double Alpha, EEasingFunc EasingFunc, double BlendExp = 2.0, int32 Steps = 2)
	{
		switch (EasingFunc)
		{
		case EEasingFunc::Step: return FMath::InterpStep(0.0, 1.0, Alpha, Steps);
		case EEasingFunc::SinusoidalIn: return FMath::InterpSinIn(0.0, 1.0, Alpha);
		case EEasingFunc::SinusoidalOut: return FMath::InterpSinOut(0.0, 1.0, Alpha);
		case EEasingFunc::SinusoidalInOut: return FMath::InterpSinInOut(0.0, 1.0, Alpha);
		case EEasingFunc::EaseIn: return FMath::InterpEaseIn(0.0, 1.0, Alpha, BlendExp);
		case EEasingFunc::EaseOut: return FMath::InterpEaseOut(0.0, 1.0, Alpha, BlendExp);
		case EEasingFunc::EaseInOut: return FMath::InterpEaseInOut(0.0, 1.0, Alpha, BlendExp);
		case EEasingFunc::ExpoIn: return FMath::InterpExpoIn(0.0, 1.0, Alpha);
		case EEasingFunc::ExpoOut: return FMath::InterpExpoOut(0.0, 1.0, Alpha);
		case EEasingFunc::ExpoInOut: return FMath::InterpExpoInOut(0.0, 1.0, Alpha);
		case EEasingFunc::CircularIn: return FMath::InterpCircularIn(0.0, 1.0, Alpha);
		case EEasingFunc::CircularOut: return FMath::InterpCircularOut(0.0, 1.0, Alpha);
		case EEasingFunc::CircularInOut: return FMath::InterpCircularInOut(0.0, 1.0, Alpha);
		case EEasingFunc::Linear: break;
		}
		return Alpha;
	}

	static double Ease(double A, double B, double Alpha, EEasingFunc EasingFunc, double BlendExp = 2.0, int32 Steps = 2)
	{
		return FMath::Lerp(A, B, EaseAlpha(Alpha, EasingFunc, BlendExp, Steps));
	}
};
