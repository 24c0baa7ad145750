// Stand-in: the editing script that builds on the shared page layer arrives with its editor.
