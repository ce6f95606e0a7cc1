// @vitest-environment node
// Building the insight map's graph (layout, nodes and edges) for a 40-branch
// analysis of about 1,000 nodes: what opening the map and every rename's
// rebuild compute before React Flow draws.
import { bench, describe } from 'vitest';
import { buildMapGraph } from '../../web/workspace/map/buildMapGraph';
import { sampleAnalysis } from './sampleAnalysis';

const analysis = sampleAnalysis('bench-map');
const renamed = structuredClone(analysis);
renamed.hierarchy.branches[20].name = 'Renamed';

const { nodes, edges } = buildMapGraph(analysis.hierarchy);
console.log(`graph of ${nodes.length} nodes and ${edges.length} edges`);

// A longer warm-up than the default: the first of the two would otherwise also time the compiler's first passes over the layout.
const options = { warmupTime: 1000 };

describe('insight map graph, 40 branches', () => {
  bench(
    'build from the analysis',
    () => {
      buildMapGraph(analysis.hierarchy);
    },
    options,
  );
  bench(
    'rebuild after a rename',
    () => {
      buildMapGraph(renamed.hierarchy);
    },
    options,
  );
});
