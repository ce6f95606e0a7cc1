// The stand-in service on 8787 for the window part of the snapshot
// benchmark: every resource without an analysis of its own (the pages the
// benchmark adds) has the 40-branch sample map, so the workspace the
// snapshots are taken in holds the large insight map, as a learner's does.
//   (cd web && npx tsx ../bench/capture/mapStandin.ts)
import { startStandin } from '../../web/standin/server';
import { sampleAnalysis } from '../map/sampleAnalysis';

// tsx runs a file outside a module package as CommonJS, which has no top-level await.
void startStandin({ port: 8787 }).then((standin) => {
  const { analyses } = standin.state.db;
  const stored = analyses.get.bind(analyses);
  analyses.get = (resourceId) => stored(resourceId) ?? { analysis: sampleAnalysis(`analysis-${resourceId}`), questions: {}, causal: {} };
  console.log(`stand-in with the 40-branch sample map on ${standin.origin}`);
});
