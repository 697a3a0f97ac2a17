// Line jobs from lines given in viewport pixels: clipped to the view rectangle, drawn above the
// scene without a depth test.
layout(local_size_x = 64) in;

#include "/BrackenfoldRender/LineRasterCommon.glsl"

layout(std430, binding = 0) readonly buffer PositionsBlock { uvec4 InScreenSpaceLinePositions[]; };
layout(std430, binding = 3) readonly buffer IdsBlock { uvec4 InScreenSpaceIdAndColorAndProperties[]; };
layout(std430, binding = 5) writeonly buffer JobsBlock { FBFProjectedScreenSpaceLine OutLines[]; };
layout(std430, binding = 1) buffer LineRasterArgsBlock { uint OutLineRasterArgs[5]; };
layout(std430, binding = 2) buffer MaxLineIdBlock { uint OutMaxLineId; };

uniform uint InScreenSpaceLinesNum;
uniform ivec4 ViewRect;

void ScreenCullClipCS()
{
	uint Group = gl_WorkGroupID.x + gl_NumWorkGroups.x * (gl_WorkGroupID.y + gl_NumWorkGroups.y * gl_WorkGroupID.z);
	uint Line = Group * 64u + gl_LocalInvocationID.x;
	if (Line >= InScreenSpaceLinesNum)
	{
		return;
	}
	vec4 Positions = uintBitsToFloat(InScreenSpaceLinePositions[Line]);
	uvec4 Words = InScreenSpaceIdAndColorAndProperties[Line];
	vec2 A = Positions.xy;
	vec2 B = Positions.zw;
	if (any(isnan(Positions)))
	{
		return;
	}
	// Liang-Barsky against the view rectangle.
	vec2 Delta = B - A;
	float T0 = 0.0;
	float T1 = 1.0;
	vec2 Low = vec2(ViewRect.xy);
	vec2 High = vec2(ViewRect.zw);
	for (int Axis = 0; Axis < 2; ++Axis)
	{
		float P[2] = float[2](-Delta[Axis], Delta[Axis]);
		float Q[2] = float[2](A[Axis] - Low[Axis], High[Axis] - A[Axis]);
		for (int Side = 0; Side < 2; ++Side)
		{
			if (P[Side] == 0.0)
			{
				if (Q[Side] < 0.0)
				{
					return;
				}
			}
			else
			{
				float T = Q[Side] / P[Side];
				if (P[Side] < 0.0)
				{
					T0 = max(T0, T);
				}
				else
				{
					T1 = min(T1, T);
				}
			}
		}
	}
	if (T0 > T1)
	{
		return;
	}
	uint Job = atomicAdd(OutLineRasterArgs[1], 1u);
	OutLines[Job].Start = vec4(A + Delta * T0, 1.0, 1.0);
	OutLines[Job].End = vec4(A + Delta * T1, 1.0, 1.0);
	OutLines[Job].OrderKey = Words.x;
	OutLines[Job].Color = Words.y;
	OutLines[Job].Properties = Words.z;
	OutLines[Job].bScreenSpace = 1u;
	atomicMax(OutMaxLineId, Words.x);
}
