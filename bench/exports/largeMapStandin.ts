// The stand-in service on 8787 with two analyses replaced by large maps, for
// the window part of the exports benchmark: the router repository's by one of
// 21 branches with 5 sub-branches of 4 references (past the renderer's
// default limits, within a canvas), the gradient-descent page's by one of
// 40 × 5 × 4 (too long for a canvas at its own size).
//   (cd web && npx tsx ../bench/exports/largeMapStandin.ts)
import { startStandin } from '../../web/standin/server';
import { largeMap } from './largeMap';

// tsx runs a file outside a module package as CommonJS, which has no top-level await.
void startStandin({ port: 8787 }).then((standin) => {
  standin.state.db.analyses.set('res-router-repo', largeMap(21, 5, 4));
  standin.state.db.analyses.set('res-gd-page', largeMap(40, 5, 4));
  console.log(`large-map stand-in on ${standin.origin}`);
});
