// The engine's vector types. World space is left-handed with y up; screens and pictures start bottom left.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;

constexpr float toRadians(float degrees) { return degrees * (kPi / 180.f); }
constexpr float toDegrees(float radians) { return radians * (180.f / kPi); }
constexpr float clamp01(float value) { return value > 0.f ? (value < 1.f ? value : 1.f) : 0.f; }

}  // namespace engine
