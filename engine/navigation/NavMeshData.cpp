/*
 * Bakes triangles into a Detour navigation mesh and answers nearest-point and path queries on it.
 * Build first refuses settings and grid sizes that do not fit, then runs the Recast stages in
 * order, each working on what the one before left, and packs the resulting polygons into Detour's
 * own format. The Recast products die with the call; the Detour mesh, its query object and the
 * filter live on in the returned object. FindPath projects both ends with FindNearest and then
 * searches with the same query object and filter.
 */
#include "engine/navigation/NavMeshData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Build sets this on walkable polygons and the query filter asks for it, so a polygon with flags 0
// is closed to searches.
constexpr unsigned short kWalkFlag = 1;
constexpr int kMaxPathPolys = 512;

// Frees the Recast build products however the build ends.
struct BuildParts {
  // All start null and the Recast free functions accept null, so a build that stops halfway frees
  // just what it had allocated.
  rcHeightfield* solid = nullptr;
  rcCompactHeightfield* chf = nullptr;
  rcContourSet* cset = nullptr;
  rcPolyMesh* pmesh = nullptr;
  rcPolyMeshDetail* dmesh = nullptr;
  ~BuildParts() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cset);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
  }
};

// Logs even when the caller of Build passed `refused`, and leaves that string empty. The comma
// form `return Fail(...), nullptr` drops the bool and returns the null mesh.
bool Fail(const char* step) {
  Log::Warning(std::string("Navigation mesh build failed at ") + step);
  return false;
}

std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// `metres` / `voxel` as the whole number of voxels Recast takes; false with
// the reason when it does not fit.
bool Voxels(const char* field, float metres, float voxel, bool roundUp, int& out, std::string& why) {
  const double n = roundUp ? std::ceil(static_cast<double>(metres) / voxel)
                           : std::floor(static_cast<double>(metres) / voxel);
  // Negated so that NaN is refused too. The check has to come before the cast, because converting
  // a double outside int's range is undefined.
  if (!(n >= 0 && n <= std::numeric_limits<int>::max())) {
    why = std::string("'") + field + "' " + Number(metres) + " is out of range";
    return false;
  }
  out = static_cast<int>(n);
  return true;
}

std::unique_ptr<NavMeshData> Refuse(std::string why, std::string* refused) {
  if (refused)
    *refused = std::move(why);
  else
    Log::Warning("Navigation mesh not built: " + why);
  return nullptr;
}

}  // namespace

// `idx` counts from the start of `v`, so it is shifted by the vertices already here: after 4
// earlier vertices, {0, 1, 2} is stored as {4, 5, 6}. `base` must be read before the new vertices
// go in.
void NavMeshGeometry::Add(const std::vector<Vector3>& v, const std::vector<int>& idx, bool isWalkable) {
  const int base = static_cast<int>(vertices.size() / 3);
  for (const Vector3& p : v) {
    vertices.push_back(p.x);
    vertices.push_back(p.y);
    vertices.push_back(p.z);
  }
  // One or two leftover indices are dropped, which keeps `walkable` at one entry per triangle, as
  // Build expects.
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    for (size_t k = 0; k < 3; ++k) indices.push_back(base + idx[i + k]);
    walkable.push_back(isWalkable ? 1 : 0);
  }
}

// Defined here because deleting the filter needs the full dtQueryFilter type. The query points
// into the mesh and goes first; either may be null when Build gave up early.
NavMeshData::~NavMeshData() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(nav_);
}

const dtQueryFilter& NavMeshData::filter() const { return *filter_; }

std::unique_ptr<NavMeshData> NavMeshData::Build(const NavMeshBuildSettings& s, const NavMeshGeometry& g,
                                                 std::string* refused) {
  if (refused) refused->clear();
  const int nv = static_cast<int>(g.vertices.size() / 3);
  const int nt = g.triangleCount();
  if (nv == 0 || nt == 0) return nullptr;
  if (std::none_of(g.walkable.begin(), g.walkable.end(), [](unsigned char w) { return w != 0; })) return nullptr;

  // Checked before the clamps below, since std::max(0.05f, NaN) yields 0.05 and would hide a bad
  // cell size.
  const std::pair<const char*, float> fields[] = {{"agentRadius", s.agentRadius},   {"agentHeight", s.agentHeight},
                                                  {"agentMaxClimb", s.agentMaxClimb}, {"agentMaxSlope", s.agentMaxSlope},
                                                  {"cellSize", s.cellSize},           {"cellHeight", s.cellHeight}};
  for (const auto& [field, value] : fields)
    if (!std::isfinite(value)) return Refuse(std::string("'") + field + "' is not a finite number", refused);

  rcConfig cfg{};
  cfg.cs = std::max(0.05f, s.cellSize);
  cfg.ch = std::max(0.05f, s.cellHeight);
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  std::string why;
  // Height and radius round up so the agent gets at least its own clearance; climb rounds down so
  // it gets no more than asked. With the defaults, 2 / 0.2 gives 10, 0.4 / 0.2 gives 2, and 0.5 /
  // 0.3 = 1.67 becomes 2.
  if (!Voxels("agentHeight", s.agentHeight, cfg.ch, true, cfg.walkableHeight, why) ||
      !Voxels("agentMaxClimb", s.agentMaxClimb, cfg.ch, false, cfg.walkableClimb, why) ||
      !Voxels("agentRadius", s.agentRadius, cfg.cs, true, cfg.walkableRadius, why))
    return Refuse(why, refused);
  // Recast counts this in cells: a cell size of 0.5 gives 24. The region areas below are cell
  // counts as well, so the ground they cover shrinks with the cell size.
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  // Detour's builder rejects polygons of more than DT_VERTS_PER_POLYGON (6) vertices.
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6;
  cfg.detailSampleMaxError = cfg.ch;
  rcCalcBounds(g.vertices.data(), nv, cfg.bmin, cfg.bmax);
  // The grid's size, worked out before Recast casts it to int and allocates
  // it: one far-off collider is enough to ask for exabytes.
  const double cellsX = std::floor((static_cast<double>(cfg.bmax[0]) - cfg.bmin[0]) / cfg.cs + 0.5);
  // Rounds as rcCalcGridSize does. At cell size 0.3, a width of 10 gives 33 cells, and a width of
  // 0.1 gives floor(0.83) = 0, which is refused below.
  const double cellsZ = std::floor((static_cast<double>(cfg.bmax[2]) - cfg.bmin[2]) / cfg.cs + 0.5);
  // Recast casts heights in cells to int as well.
  const double cellsY = (static_cast<double>(cfg.bmax[1]) - cfg.bmin[1]) / cfg.ch;
  const std::string bounds = " over the geometry from (" + Number(cfg.bmin[0]) + ", " + Number(cfg.bmin[1]) + ", " +
                             Number(cfg.bmin[2]) + ") to (" + Number(cfg.bmax[0]) + ", " + Number(cfg.bmax[1]) +
                             ", " + Number(cfg.bmax[2]) + ")";
  // The negated comparison also catches a NaN product. At cell size 0.3 the limit is a square of
  // about 307 units a side.
  if (!(cellsX * cellsZ <= kMaxGridCells))
    return Refuse("a grid of " + Number(cellsX) + " x " + Number(cellsZ) + " cells of " + Number(cfg.cs) + bounds +
                      " is above the limit of " + Number(kMaxGridCells) + " cells",
                  refused);
  // Recast walks a grid with no cells across out of its arrays.
  if (!(cellsX >= 1 && cellsZ >= 1))
    return Refuse("a grid of " + Number(cellsX) + " x " + Number(cellsZ) + " cells of " + Number(cfg.cs) + bounds +
                      " has no cells across",
                  refused);
  if (!(cellsY <= std::numeric_limits<int>::max()))
    return Refuse("a height of " + Number(cellsY) + " cells of " + Number(cfg.ch) + bounds + " is out of range",
                  refused);
  // Here cfg.height is the number of cells along z, not a vertical size.
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  rcContext ctx(false);
  BuildParts parts;
  parts.solid = rcAllocHeightfield();
  if (!parts.solid || !rcCreateHeightfield(&ctx, *parts.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return Fail("heightfield"), nullptr;

  // Walkable triangles get the walkable area where their slope allows;
  // obstacle triangles stay unwalkable and only block.
  std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
  {
    // Recast judges a triangle by its slope alone, so an obstacle's flat top would be marked
    // walkable if it were passed in. Walkable triangles are therefore copied to a list of their
    // own, and walkIndex carries the results back: flags {1, 0, 1} give walkIndex {0, 2}, and
    // walkAreas[1] lands in areas[2].
    std::vector<int> walkTris;
    std::vector<int> walkIndex;
    for (int t = 0; t < nt; ++t)
      if (g.walkable[static_cast<size_t>(t)]) {
        walkIndex.push_back(t);
        for (int k = 0; k < 3; ++k) walkTris.push_back(g.indices[static_cast<size_t>(t * 3 + k)]);
      }
    std::vector<unsigned char> walkAreas(walkIndex.size(), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.vertices.data(), nv, walkTris.data(),
                            static_cast<int>(walkIndex.size()), walkAreas.data());
    for (size_t i = 0; i < walkIndex.size(); ++i) areas[static_cast<size_t>(walkIndex[i])] = walkAreas[i];
  }
  if (!rcRasterizeTriangles(&ctx, g.vertices.data(), nv, g.indices.data(), areas.data(), nt, *parts.solid,
                            cfg.walkableClimb))
    return Fail("rasterize"), nullptr;
  // This filter makes some spans walkable again, so it must run before the next two, which only
  // take walkability away; run later, it could undo the ledge filter.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *parts.solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *parts.solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *parts.solid);

  parts.chf = rcAllocCompactHeightfield();
  if (!parts.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *parts.solid, *parts.chf))
    return Fail("compact heightfield"), nullptr;
  // Pulls the walkable area back from its borders by the agent's radius, so the mesh covers where
  // the agent's centre may go and paths may run along its very edge.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *parts.chf)) return Fail("erode"), nullptr;
  if (!rcBuildDistanceField(&ctx, *parts.chf)) return Fail("distance field"), nullptr;
  if (!rcBuildRegions(&ctx, *parts.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return Fail("regions"), nullptr;
  parts.cset = rcAllocContourSet();
  if (!parts.cset || !rcBuildContours(&ctx, *parts.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *parts.cset))
    return Fail("contours"), nullptr;
  parts.pmesh = rcAllocPolyMesh();
  if (!parts.pmesh || !rcBuildPolyMesh(&ctx, *parts.cset, cfg.maxVertsPerPoly, *parts.pmesh))
    return Fail("polygons"), nullptr;
  parts.dmesh = rcAllocPolyMeshDetail();
  if (!parts.dmesh ||
      !rcBuildPolyMeshDetail(&ctx, *parts.pmesh, *parts.chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                             *parts.dmesh))
    return Fail("detail mesh"), nullptr;
  // The filters or the erosion can leave nothing, for instance on a strip narrower than the agent.
  // That counts as nothing walkable and is not logged.
  if (parts.pmesh->npolys == 0) return nullptr;

  // Recast leaves the flags at zero for its user to fill; without this loop the filter would
  // reject each polygon.
  for (int i = 0; i < parts.pmesh->npolys; ++i)
    parts.pmesh->flags[i] = parts.pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

  dtNavMeshCreateParams params{};
  params.verts = parts.pmesh->verts;
  params.vertCount = parts.pmesh->nverts;
  params.polys = parts.pmesh->polys;
  params.polyAreas = parts.pmesh->areas;
  params.polyFlags = parts.pmesh->flags;
  params.polyCount = parts.pmesh->npolys;
  params.nvp = parts.pmesh->nvp;
  params.detailMeshes = parts.dmesh->meshes;
  params.detailVerts = parts.dmesh->verts;
  params.detailVertsCount = parts.dmesh->nverts;
  params.detailTris = parts.dmesh->tris;
  params.detailTriCount = parts.dmesh->ntris;
  // These three are in world units, unlike the voxel counts in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  rcVcopy(params.bmin, parts.pmesh->bmin);
  rcVcopy(params.bmax, parts.pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) return Fail("detour data"), nullptr;

  auto mesh = std::unique_ptr<NavMeshData>(new NavMeshData());
  mesh->settings_ = s;
  mesh->nav_ = dtAllocNavMesh();
  // On success DT_TILE_FREE_DATA makes the Detour mesh the owner of `data`; until then it has to
  // be freed here.
  if (!mesh->nav_ || dtStatusFailed(mesh->nav_->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);  // not taken by the mesh
    return Fail("detour mesh"), nullptr;
  }
  mesh->query_ = dtAllocNavMeshQuery();
  // A search that uses up the 4096 nodes yields a partial path, so FindPath can report an
  // incomplete one even where b is connected.
  if (!mesh->query_ || dtStatusFailed(mesh->query_->init(mesh->nav_, 4096))) return Fail("detour query"), nullptr;
  mesh->filter_ = std::make_unique<dtQueryFilter>();
  mesh->filter_->setIncludeFlags(kWalkFlag);
  mesh->polygons_ = parts.pmesh->npolys;
  mesh->bmin_ = {parts.pmesh->bmin[0], parts.pmesh->bmin[1], parts.pmesh->bmin[2]};
  mesh->bmax_ = {parts.pmesh->bmax[0], parts.pmesh->bmax[1], parts.pmesh->bmax[2]};
  return mesh;
}

bool NavMeshData::FindNearest(const Vector3& p, const Vector3& ext, Vector3* nearest,
                              unsigned long long* polyRef) const {
  const float c[3] = {p.x, p.y, p.z};
  const float e[3] = {ext.x, ext.y, ext.z};
  dtPolyRef ref = 0;
  float n[3] = {0, 0, 0};
  // Detour reports success with a zero reference when the box holds no polygon, so both are
  // tested. On failure the outputs are left untouched.
  if (dtStatusFailed(query_->findNearestPoly(c, e, filter_.get(), &ref, n)) || !ref) return false;
  if (nearest) *nearest = {n[0], n[1], n[2]};
  if (polyRef) *polyRef = ref;
  return true;
}

bool NavMeshData::FindPath(const Vector3& a, const Vector3& b, const Vector3& ext, std::vector<Vector3>& corners,
                           bool* complete) const {
  // Cleared first, so a false result leaves no corners of an earlier path. `complete` is written
  // only once a corridor has been found.
  corners.clear();
  Vector3 pa, pb;
  unsigned long long ra = 0, rb = 0;
  if (!FindNearest(a, ext, &pa, &ra) || !FindNearest(b, ext, &pb, &rb)) return false;
  dtPolyRef polys[kMaxPathPolys];
  int npolys = 0;
  const float sa[3] = {pa.x, pa.y, pa.z}, sb[3] = {pb.x, pb.y, pb.z};
  const dtStatus st = query_->findPath(ra, rb, sa, sb, filter_.get(), polys, &npolys, kMaxPathPolys);
  if (dtStatusFailed(st) || npolys == 0) return false;
  float end[3] = {sb[0], sb[1], sb[2]};
  // A partial path, or one cut off at kMaxPathPolys, still has a success status but ends in
  // another polygon than rb. The end then moves to that polygon's closest point to b.
  if (polys[npolys - 1] != rb) query_->closestPointOnPoly(polys[npolys - 1], sb, end, nullptr);
  float straight[kMaxPathPolys * 3];
  int ncorners = 0;
  query_->findStraightPath(sa, end, polys, npolys, straight, nullptr, nullptr, &ncorners, kMaxPathPolys);
  for (int i = 0; i < ncorners; ++i) corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
  if (complete) *complete = polys[npolys - 1] == rb;
  return !corners.empty();
}

}  // namespace engine
