#include "engine/physics/OrientedBox.h"

#include <glm/ext/vector_double3.hpp>
#include <glm/geometric.hpp>

#include <limits>

namespace {

using D3 = glm::dvec3;

/// Cross axes of edges closer to parallel than this (squared sine) are left out: the face axes decide then.
constexpr double kParallelSine2 = 1e-12;
/// An axis this close to perpendicular to the contact normal spans the contact feature.
constexpr double kFeatureTolerance = 1e-6;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct DBox {
    D3 c;
    D3 a[3];
    D3 e;
};

DBox ToDouble(const OrientedBox& box) {
    return {D3(box.center), {D3(box.axes[0]), D3(box.axes[1]), D3(box.axes[2])}, D3(box.extents)};
}

double Radius(const DBox& box, const D3& axis) {
    return box.e.x * std::abs(glm::dot(box.a[0], axis)) + box.e.y * std::abs(glm::dot(box.a[1], axis)) +
           box.e.z * std::abs(glm::dot(box.a[2], axis));
}

/// Calls `test` with each of the 15 candidate separating axes, face axes first; stops when it answers false.
template <typename F>
bool ForEachAxis(const DBox& a, const DBox& b, F&& test) {
    for (const D3& axis : a.a)
        if (!test(axis)) return false;
    for (const D3& axis : b.a)
        if (!test(axis)) return false;
    for (const D3& ea : a.a)
        for (const D3& eb : b.a) {
            D3 axis = glm::cross(ea, eb);
            if (glm::dot(axis, axis) < kParallelSine2) continue;
            if (!test(axis)) return false;
        }
    return true;
}

/// The corners of the box's face, edge or vertex furthest along `direction`, in order around the face.
struct Feature {
    D3 points[4];
    int count = 0;
};

Feature Support(const DBox& box, const D3& direction) {
    D3 base = box.c;
    int spanning[3];
    int spans = 0;
    for (int k = 0; k < 3; ++k) {
        double d = glm::dot(box.a[k], direction);
        if (std::abs(d) <= kFeatureTolerance)
            spanning[spans++] = k;
        else
            base += (d > 0 ? box.e[k] : -box.e[k]) * box.a[k];
    }
    Feature f;
    if (spans == 0 || spans == 3) {
        f.points[f.count++] = base;
    } else if (spans == 1) {
        D3 u = box.e[spanning[0]] * box.a[spanning[0]];
        f.points[f.count++] = base - u;
        f.points[f.count++] = base + u;
    } else {
        D3 u = box.e[spanning[0]] * box.a[spanning[0]];
        D3 w = box.e[spanning[1]] * box.a[spanning[1]];
        f.points[f.count++] = base - u - w;
        f.points[f.count++] = base + u - w;
        f.points[f.count++] = base + u + w;
        f.points[f.count++] = base - u + w;
    }
    return f;
}

/// Midpoint of the closest points of segments p0-p1 and q0-q1.
D3 SegmentsMidpoint(const D3& p0, const D3& p1, const D3& q0, const D3& q1) {
    D3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    double a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    double c = glm::dot(d1, r), b = glm::dot(d1, d2);
    double denom = a * e - b * b;
    double s = denom > 1e-18 ? std::clamp((b * f - c * e) / denom, 0.0, 1.0) : 0.0;
    double t = e > 1e-18 ? (b * s + f) / e : 0.0;
    if (t < 0 || t > 1) {
        t = std::clamp(t, 0.0, 1.0);
        s = a > 1e-18 ? std::clamp((b * t - c) / a, 0.0, 1.0) : 0.0;
    }
    return (p0 + d1 * s + q0 + d2 * t) * 0.5;
}

struct P2 {
    double x, y;
};

/// A small convex polygon: a quadrilateral clipped by four lines has at most eight corners.
struct Polygon {
    P2 p[12];
    int n = 0;
};

/// Keeps the part of `poly` where `side(point) <= 0`; `side` is linear, so crossings interpolate exactly.
template <typename S>
Polygon ClipBy(const Polygon& poly, S side) {
    Polygon out;
    for (int i = 0; i < poly.n; ++i) {
        const P2& a = poly.p[i];
        const P2& b = poly.p[(i + 1) % poly.n];
        double sa = side(a), sb = side(b);
        if (sa <= 0) out.p[out.n++] = a;
        if ((sa <= 0) != (sb <= 0)) {
            double t = sa / (sa - sb);
            out.p[out.n++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        }
    }
    return out;
}

/// Clips a convex polygon to |x| <= hx, |y| <= hy and gives the mean of its corners (false when nothing is left).
bool ClipMean(Polygon poly, double hx, double hy, P2& mean) {
    poly = ClipBy(poly, [hx](const P2& q) { return q.x - hx; });
    poly = ClipBy(poly, [hx](const P2& q) { return -hx - q.x; });
    poly = ClipBy(poly, [hy](const P2& q) { return q.y - hy; });
    poly = ClipBy(poly, [hy](const P2& q) { return -hy - q.y; });
    if (poly.n == 0) return false;
    mean = {0, 0};
    for (int i = 0; i < poly.n; ++i) {
        mean.x += poly.p[i].x / poly.n;
        mean.y += poly.p[i].y / poly.n;
    }
    return true;
}

/// A point of the touching region of a face and an edge or a second face.
D3 FaceContact(const Feature& face, const Feature& other) {
    D3 c = (face.points[0] + face.points[2]) * 0.5;
    D3 u = face.points[1] - face.points[0], w = face.points[3] - face.points[0];
    double hu = glm::length(u) * 0.5, hw = glm::length(w) * 0.5;
    u = hu > 0 ? u / (2 * hu) : D3(0);
    w = hw > 0 ? w / (2 * hw) : D3(0);
    Polygon poly;
    D3 centroid(0);
    for (int i = 0; i < other.count; ++i) {
        D3 d = other.points[i] - c;
        poly.p[poly.n++] = {glm::dot(d, u), glm::dot(d, w)};
        centroid += other.points[i] / static_cast<double>(other.count);
    }
    P2 mean;
    if (other.count == 2) {
        // A segment: clip its parameter range to the rectangle.
        double t0 = 0, t1 = 1;
        P2 p = poly.p[0], d{poly.p[1].x - poly.p[0].x, poly.p[1].y - poly.p[0].y};
        auto limit = [&](double pos, double dir, double half) {
            if (dir == 0) return std::abs(pos) <= half;
            double a = (-half - pos) / dir, b = (half - pos) / dir;
            if (a > b) std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
            return t0 <= t1;
        };
        if (limit(p.x, d.x, hu) && limit(p.y, d.y, hw)) {
            double t = (t0 + t1) * 0.5;
            mean = {p.x + d.x * t, p.y + d.y * t};
        } else {
            mean = {std::clamp(glm::dot(centroid - c, u), -hu, hu), std::clamp(glm::dot(centroid - c, w), -hw, hw)};
        }
    } else if (!ClipMean(poly, hu, hw, mean)) {
        mean = {std::clamp(glm::dot(centroid - c, u), -hu, hu), std::clamp(glm::dot(centroid - c, w), -hw, hw)};
    }
    return c + u * mean.x + w * mean.y;
}

/// A point where touching boxes meet; `normal` is the contact normal pointing from b towards a.
D3 ContactPoint(const DBox& a, const DBox& b, const D3& normal) {
    Feature fa = Support(a, -normal), fb = Support(b, normal);
    if (fa.count == 1) return fa.points[0];
    if (fb.count == 1) return fb.points[0];
    if (fa.count == 2 && fb.count == 2) return SegmentsMidpoint(fa.points[0], fa.points[1], fb.points[0], fb.points[1]);
    return fb.count == 4 ? FaceContact(fb, fa) : FaceContact(fa, fb);
}

Vec3 AnyPerpendicular(const Vec3& v) {
    Vec3 other = std::abs(v.x) < 0.9f ? Math::Right : Math::Up;
    return glm::normalize(glm::cross(v, other));
}

}  // namespace

OrientedBox OrientedBox::FromMatrix(const Mat4& m, const Vec3& localCenter, const Vec3& localSize) {
    OrientedBox box;
    box.center = Vec3(m * Vec4(localCenter, 1.0f));
    Vec3 columns[3] = {Vec3(m[0]), Vec3(m[1]), Vec3(m[2])};
    float lengths[3];
    for (int k = 0; k < 3; ++k) {
        lengths[k] = glm::length(columns[k]);
        box.extents[k] = lengths[k] * std::abs(localSize[k]) * 0.5f;
    }
    // Orthonormalise from the longest column, so that a flattened (zero-scale) axis still gets a direction.
    int order[3] = {0, 1, 2};
    std::sort(order, order + 3, [&](int i, int j) { return lengths[i] > lengths[j]; });
    constexpr float kTiny = 1e-12f;
    int i0 = order[0], i1 = order[1], i2 = order[2];
    if (lengths[i0] <= kTiny) return box;  // a point: keep the world axes
    box.axes[i0] = columns[i0] / lengths[i0];
    Vec3 second = columns[i1] - glm::dot(columns[i1], box.axes[i0]) * box.axes[i0];
    float secondLength = glm::length(second);
    box.axes[i1] = secondLength > kTiny ? second / secondLength : AnyPerpendicular(box.axes[i0]);
    box.axes[i2] = glm::cross(box.axes[i0], box.axes[i1]);
    if (glm::dot(box.axes[i2], columns[i2]) < 0) box.axes[i2] = -box.axes[i2];
    return box;
}

OrientedBox OrientedBox::FromRotation(const Vec3& center, const Vec3& halfExtents, const Quat& rotation) {
    OrientedBox box;
    box.center = center;
    box.axes[0] = rotation * Math::Right;
    box.axes[1] = rotation * Math::Up;
    box.axes[2] = rotation * Math::Forward;
    box.extents = glm::abs(halfExtents);
    return box;
}

Bounds OrientedBox::Aabb() const {
    Vec3 half = glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z;
    return {center, half};
}

Vec3 OrientedBox::ClosestPoint(const Vec3& point) const {
    Vec3 d = point - center;
    Vec3 result = center;
    for (int k = 0; k < 3; ++k) result += std::clamp(glm::dot(d, axes[k]), -extents[k], extents[k]) * axes[k];
    return result;
}

bool BoxGeometry::Overlap(const OrientedBox& boxA, const OrientedBox& boxB) {
    DBox a = ToDouble(boxA), b = ToDouble(boxB);
    D3 t = b.c - a.c;
    double r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.a[i], b.a[j]);
            absR[i][j] = std::abs(r[i][j]);
        }
    // Face axes: a box's own radius along its own axis is its half extent.
    for (int i = 0; i < 3; ++i)
        if (std::abs(glm::dot(t, a.a[i])) > a.e[i] + b.e.x * absR[i][0] + b.e.y * absR[i][1] + b.e.z * absR[i][2])
            return false;
    for (int j = 0; j < 3; ++j)
        if (std::abs(glm::dot(t, b.a[j])) > a.e.x * absR[0][j] + a.e.y * absR[1][j] + a.e.z * absR[2][j] + b.e[j])
            return false;
    // Edge axes, projected exactly in world space: near-parallel edges make short axes, and a short axis
    // taken through the rotation matrix would magnify its rounding.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (1.0 - absR[i][j] * absR[i][j] < kParallelSine2) continue;
            D3 axis = glm::cross(a.a[i], b.a[j]);
            double reach = 0;
            for (int k = 0; k < 3; ++k) {
                if (k != i) reach += a.e[k] * std::abs(glm::dot(a.a[k], axis));
                if (k != j) reach += b.e[k] * std::abs(glm::dot(b.a[k], axis));
            }
            if (std::abs(glm::dot(t, axis)) > reach) return false;
        }
    return true;
}

bool BoxGeometry::Raycast(const OrientedBox& boxF, const Vec3& originF, const Vec3& directionF, float maxDistance,
                          CastContact& out) {
    DBox box = ToDouble(boxF);
    D3 origin(originF), direction(directionF);
    D3 rel = origin - box.c;
    double tEnter = -kInfinity, tExit = kInfinity;
    int enterAxis = -1;
    double enterSign = 0;
    for (int k = 0; k < 3; ++k) {
        double o = glm::dot(rel, box.a[k]), d = glm::dot(direction, box.a[k]), e = box.e[k];
        if (d == 0) {
            if (std::abs(o) > e) return false;
            continue;
        }
        double t1 = (-e - o) / d, t2 = (e - o) / d;
        double sign = -1;  // entering through the face on the negative side
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = k;
            enterSign = sign;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return false;
    }
    if (tExit < 0 || tEnter > maxDistance) return false;
    if (tEnter < 0 || enterAxis < 0) {
        out = {0, originF, -directionF, true};
        return true;
    }
    out.distance = static_cast<float>(tEnter);
    out.point = Vec3(origin + direction * tEnter);
    out.normal = Vec3(box.a[enterAxis] * enterSign);
    out.startedInside = false;
    return true;
}

bool BoxGeometry::Sweep(const OrientedBox& movingF, const Vec3& directionF, float maxDistance,
                        const OrientedBox& targetF, CastContact& out) {
    DBox a = ToDouble(movingF), b = ToDouble(targetF);
    D3 direction(directionF);
    D3 t = b.c - a.c;
    double tEnter = -kInfinity, tExit = kInfinity;
    D3 enterAxis(0);
    double enterSpeed = 0;
    // Along each axis the gap closes at the speed `v`; the boxes overlap while |s - time * v| <= r there.
    bool meets = ForEachAxis(a, b, [&](const D3& axis) {
        double s = glm::dot(t, axis), r = Radius(a, axis) + Radius(b, axis), v = glm::dot(direction, axis);
        if (v == 0) return std::abs(s) <= r;
        double t1 = (s - r) / v, t2 = (s + r) / v;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = axis;
            enterSpeed = v;
        }
        tExit = std::min(tExit, t2);
        return tEnter <= tExit;
    });
    if (!meets || tExit < 0 || tEnter > maxDistance) return false;
    if (tEnter < 0) {
        out = {0, movingF.center, -directionF, true};
        return true;
    }
    D3 normal = glm::normalize(enterAxis) * (enterSpeed > 0 ? -1.0 : 1.0);
    a.c += direction * tEnter;
    out.distance = static_cast<float>(tEnter);
    out.point = Vec3(ContactPoint(a, b, normal));
    out.normal = Vec3(normal);
    out.startedInside = false;
    return true;
}
