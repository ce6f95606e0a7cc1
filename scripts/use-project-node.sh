# shellcheck shell=bash
# Sourced by every script that runs node, npm or npx: puts the project's own
# Node.js first on PATH when install-deps.sh has installed one into
# .tools/node (it does so only on a machine without Node.js 20.19 or newer
# with npm), and leaves PATH as it is otherwise.
project_node_bin="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/.tools/node/bin"
if [ -x "$project_node_bin/node" ]; then
  case ":$PATH:" in
    *":$project_node_bin:"*) ;;
    *) export PATH="$project_node_bin:$PATH" ;;
  esac
fi
unset project_node_bin
