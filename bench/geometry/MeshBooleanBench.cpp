// One punch through the notebook's cover (a 24-sided pin, as the punch machine's heads)
// and ten in a row into the same cover, with our mesh subtraction and, when CGAL is
// installed, with CGAL's corefinement difference on the same meshes in the same run.
// "per_punch_ms" is the mean over the ten; "slowest_ms" the mean time of the slowest of
// the ten (the last ones cut a cover already holed), "worst_ms" the single worst punch.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <tuple>
#include <vector>

#include "engine/geometry/MeshBoolean.h"
#include "engine/render/MeshKit.h"

#ifdef BINDERY_HAVE_CGAL
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Surface_mesh.h>
#endif

namespace {

using engine::Matrix4x4;
using engine::Mesh;
using engine::Vector3;

// As the gameplay scene builds them: the cover and a punch head.
Mesh Cover() { return engine::MeshKit::RoundedBox({1.4f, 0.04f, 2.0f}, 0.015f, 3, engine::MeshKit::BoxUv::Unwrap); }
Mesh Pin() { return engine::MeshKit::Cylinder(0.045f, 0.45f, 24); }
Matrix4x4 PinAt(int k) { return Matrix4x4::Translate({-0.57f, 0.0f, -0.9f + 0.2f * float(k)}); }

// each: the summed time of punch k over all iterations.
void Counters(benchmark::State& state, const std::vector<double>& each, double worst) {
    const double runs = double(state.iterations());
    double total = 0, slowest = 0;
    for (double sum : each) {
        total += sum;
        slowest = std::max(slowest, sum / runs);
    }
    state.counters["per_punch_ms"] = total / (double(each.size()) * runs);
    state.counters["slowest_ms"] = slowest;
    state.counters["worst_ms"] = worst;
}

void BM_OnePunch(benchmark::State& state) {
    const Mesh cover = Cover(), pin = Pin();
    for (auto _ : state) benchmark::DoNotOptimize(engine::MeshBoolean::Subtract(cover, Matrix4x4::identity, pin, PinAt(4), 1));
    state.counters["triangles_in"] = double(cover.Triangles().size() / 3);
}
BENCHMARK(BM_OnePunch)->Unit(benchmark::kMillisecond);

void BM_TenPunchesInARow(benchmark::State& state) {
    const Mesh cover = Cover(), pin = Pin();
    std::vector<double> each(10, 0.0);
    double worst = 0;
    std::size_t triangles = 0;
    for (auto _ : state) {
        Mesh book = cover;
        for (int k = 0; k < 10; ++k) {
            const auto start = std::chrono::steady_clock::now();
            book = engine::MeshBoolean::Subtract(book, Matrix4x4::identity, pin, PinAt(k), 1);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            each[std::size_t(k)] += ms;
            worst = std::max(worst, ms);
        }
        triangles = book.Triangles().size() / 3;
    }
    Counters(state, each, worst);
    state.counters["triangles_out"] = double(triangles);
}
BENCHMARK(BM_TenPunchesInARow)->Unit(benchmark::kMillisecond);

#ifdef BINDERY_HAVE_CGAL
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Surface = CGAL::Surface_mesh<Kernel::Point_3>;

// The same mesh as CGAL sees it: corners at one place welded, placed by the matrix.
Surface ToSurface(const Mesh& mesh, const Matrix4x4& place) {
    Surface surface;
    std::map<std::tuple<float, float, float>, Surface::Vertex_index> welded;
    std::vector<Surface::Vertex_index> index;
    for (const Vector3& v : mesh.Vertices()) {
        auto [it, added] = welded.try_emplace({v.x, v.y, v.z});
        if (added) {
            const Vector3 p = place.MultiplyPoint3x4(v);
            it->second = surface.add_vertex({p.x, p.y, p.z});
        }
        index.push_back(it->second);
    }
    const auto triangles = mesh.Triangles();
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        surface.add_face(index[triangles[i]], index[triangles[i + 1]], index[triangles[i + 2]]);
    return surface;
}

void BM_OnePunchCgal(benchmark::State& state) {
    const Surface cover = ToSurface(Cover(), Matrix4x4::identity), pin = ToSurface(Pin(), PinAt(4));
    for (auto _ : state) {
        Surface a = cover, b = pin, out;
        benchmark::DoNotOptimize(CGAL::Polygon_mesh_processing::corefine_and_compute_difference(a, b, out));
    }
}
BENCHMARK(BM_OnePunchCgal)->Unit(benchmark::kMillisecond);

void BM_TenPunchesInARowCgal(benchmark::State& state) {
    const Surface cover = ToSurface(Cover(), Matrix4x4::identity);
    std::vector<Surface> pins;
    for (int k = 0; k < 10; ++k) pins.push_back(ToSurface(Pin(), PinAt(k)));
    std::vector<double> each(10, 0.0);
    double worst = 0;
    for (auto _ : state) {
        Surface book = cover;
        for (int k = 0; k < 10; ++k) {
            Surface pin = pins[std::size_t(k)], out;
            const auto start = std::chrono::steady_clock::now();
            CGAL::Polygon_mesh_processing::corefine_and_compute_difference(book, pin, out);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            each[std::size_t(k)] += ms;
            worst = std::max(worst, ms);
            book = std::move(out);
        }
    }
    Counters(state, each, worst);
}
BENCHMARK(BM_TenPunchesInARowCgal)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
