// Line jobs from world-space lines: project both ends with the view, clip the segment to the view
// volume and append one job per visible line (InitCullClipProjectCS resets the counters first).

#ifdef ENTRY_InitCullClipProjectCS
layout(local_size_x = 1) in;
layout(std430, binding = 1) buffer LineRasterArgsBlock { uint OutLineRasterArgs[5]; };
layout(std430, binding = 2) buffer MaxLineIdBlock { uint OutMaxLineId; };

void InitCullClipProjectCS()
{
	// Six indices (two triangles) per instance; the cull passes count the instances.
	OutLineRasterArgs[0] = 6u;
	OutLineRasterArgs[1] = 0u;
	OutLineRasterArgs[2] = 0u;
	OutLineRasterArgs[3] = 0u;
	OutLineRasterArgs[4] = 0u;
	OutMaxLineId = 0u;
}
#endif

#ifdef ENTRY_WorldCullClipProjectCS
layout(local_size_x = 64) in;

#include "/BrackenfoldRender/LineRasterCommon.glsl"

layout(std430, binding = 0) readonly buffer StartBlock { uvec4 InWorldSpaceLineStartPositionsAndIds[]; };
layout(std430, binding = 3) readonly buffer EndBlock { uvec4 InWorldSpaceLineEndPositionsAndColor[]; };
layout(std430, binding = 4) readonly buffer PropertiesBlock { uint InWorldSpaceLineProperties[]; };
layout(std430, binding = 5) writeonly buffer JobsBlock { FBFProjectedScreenSpaceLine OutLines[]; };
layout(std430, binding = 1) buffer LineRasterArgsBlock { uint OutLineRasterArgs[5]; };
layout(std430, binding = 2) buffer MaxLineIdBlock { uint OutMaxLineId; };

uniform uint InWorldSpaceLinesNum;
uniform mat4 ViewRotation;
uniform mat4 Projection;
uniform vec3 ViewOrigin;
uniform ivec4 ViewRect;

const uint DrawAddLittleDepthBias = 128u;

// Clips the homogeneous segment to 0 <= z <= w, |x| <= w, |y| <= w; false when nothing is left.
bool ClipSegment(vec4 A, vec4 B, out float T0, out float T1)
{
	T0 = 0.0;
	T1 = 1.0;
	vec4 Planes[6] = vec4[6](vec4(1, 0, 0, 1), vec4(-1, 0, 0, 1), vec4(0, 1, 0, 1), vec4(0, -1, 0, 1), vec4(0, 0, 1, 0), vec4(0, 0, -1, 1));
	for (int Index = 0; Index < 6; ++Index)
	{
		float DA = dot(Planes[Index], A);
		float DB = dot(Planes[Index], B);
		if (DA < 0.0 && DB < 0.0)
		{
			return false;
		}
		if (DA < 0.0)
		{
			T0 = max(T0, DA / (DA - DB));
		}
		else if (DB < 0.0)
		{
			T1 = min(T1, DA / (DA - DB));
		}
	}
	return T0 <= T1;
}

vec4 ToPixel(vec4 Clip, float TestDepth)
{
	vec3 Ndc = Clip.xyz / Clip.w;
	vec2 Size = vec2(ViewRect.zw - ViewRect.xy);
	return vec4(vec2(ViewRect.xy) + vec2(Ndc.x * 0.5 + 0.5, 0.5 - Ndc.y * 0.5) * Size, Ndc.z, TestDepth);
}

float DepthOf(vec3 ViewPosition)
{
	vec4 Clip = Projection * vec4(ViewPosition, 1.0);
	return Clip.z / max(Clip.w, 1e-20);
}

void WorldCullClipProjectCS()
{
	uint Group = gl_WorkGroupID.x + gl_NumWorkGroups.x * (gl_WorkGroupID.y + gl_NumWorkGroups.y * gl_WorkGroupID.z);
	uint Line = Group * 64u + gl_LocalInvocationID.x;
	if (Line >= InWorldSpaceLinesNum)
	{
		return;
	}
	uvec4 StartWords = InWorldSpaceLineStartPositionsAndIds[Line];
	uvec4 EndWords = InWorldSpaceLineEndPositionsAndColor[Line];
	uint Properties = InWorldSpaceLineProperties[Line];
	vec3 StartWorld = uintBitsToFloat(StartWords.xyz);
	vec3 EndWorld = uintBitsToFloat(EndWords.xyz);
	if (any(isnan(StartWorld)) || any(isnan(EndWorld)))
	{
		return;
	}
	vec3 StartView = (ViewRotation * vec4(StartWorld - ViewOrigin, 1.0)).xyz;
	vec3 EndView = (ViewRotation * vec4(EndWorld - ViewOrigin, 1.0)).xyz;
	vec4 StartClip = Projection * vec4(StartView, 1.0);
	vec4 EndClip = Projection * vec4(EndView, 1.0);
	float T0;
	float T1;
	if (!ClipSegment(StartClip, EndClip, T0, T1))
	{
		return;
	}
	vec4 A = mix(StartClip, EndClip, T0);
	vec4 B = mix(StartClip, EndClip, T1);
	if (A.w <= 1e-6 || B.w <= 1e-6)
	{
		return;
	}
	// Heights arrive in half precision: a line on a face may lie up to half a unit in the last
	// place below it. The scene test moves each end that far (and a little more) towards the eye.
	float Bias = (Properties >> 24 & DrawAddLittleDepthBias) != 0u ? 0.5 : 0.0;
	float StartTolerance = max(abs(StartWorld.z), 1.0) / 1024.0 + 0.05 + Bias;
	float EndTolerance = max(abs(EndWorld.z), 1.0) / 1024.0 + 0.05 + Bias;
	vec3 ViewA = mix(StartView, EndView, T0);
	vec3 ViewB = mix(StartView, EndView, T1);
	float TestA = DepthOf(ViewA - vec3(0.0, 0.0, mix(StartTolerance, EndTolerance, T0)));
	float TestB = DepthOf(ViewB - vec3(0.0, 0.0, mix(StartTolerance, EndTolerance, T1)));

	uint Job = atomicAdd(OutLineRasterArgs[1], 1u);
	OutLines[Job].Start = ToPixel(A, TestA);
	OutLines[Job].End = ToPixel(B, TestB);
	OutLines[Job].OrderKey = StartWords.w;
	OutLines[Job].Color = EndWords.w;
	OutLines[Job].Properties = Properties;
	OutLines[Job].bScreenSpace = 0u;
	atomicMax(OutMaxLineId, StartWords.w);
}
#endif
